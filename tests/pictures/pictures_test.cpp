/*
 * Checks the picture files themselves: that they exist, have the right shape and transparency, and
 * are not copies of one another. A table of families describes the expected files as patterns,
 * which a small recursive expander turns into names, and each name is loaded through the asset
 * resolver. A second test works the other way round, from names found in the source text to the
 * files. The last one measures the pixels of a single icon.
 */
#include "core/data/assets.h"

#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace {

QImage picture(const QString& name)
{
    // A name that does not resolve ends as a null image, just as a file that cannot be decoded
    // does, so callers test only isNull.
    return QImage(Assets::resolve(name).value_or(QString()));
}

/// Every name that a pattern such as "a_{x,y}_{1..3}" stands for.
QStringList expanded(const QString& pattern)
{
    // The match is not greedy and takes the first group alone; groups further right are left to
    // the recursion. Groups cannot nest, since the first closing brace ends the match.
    const auto group = QRegularExpression(R"(\{(.*?)\})").match(pattern);
    // The recursion ends here: a pattern without braces stands for itself.
    if (!group.hasMatch())
        return {pattern};
    QStringList choices;
    // Empty parts are kept, so "cup{,_with_coins}.png" gives "cup.png" and "cup_with_coins.png".
    for (const QString& choice : group.captured(1).split(',')) {
        // A choice without ".." splits into one part and is used as it is. "2..10" splits into two
        // and gives 2 to 10, both ends included.
        const QStringList range = choice.split("..");
        if (range.size() == 1)
            choices << choice;
        else
            for (int number = range[0].toInt(); number <= range[1].toInt(); ++number)
                choices << QString::number(number);
    }
    // Each choice goes into a copy of the pattern, which is then expanded again: "a_{x,y}_{1..3}"
    // first becomes "a_x_{1..3}" and "a_y_{1..3}", then six names.
    QStringList names;
    for (const QString& choice : choices)
        names << expanded(QString(pattern).replace(group.capturedStart(), group.capturedLength(), choice));
    return names;
}

struct Family {
    QString pattern;
    // Width and height as a ratio, not in pixels. They are floating-point, so 90 by 139.5 is
    // possible and the division in the test is not cut to whole numbers.
    QSizeF proportions{1, 1};
    // An opaque picture must have no alpha channel at all, and any other must have one.
    bool isOpaque = false;
};

// Spliced into the braces of other patterns, where it stands for 14 choices: four names and ten
// numbers. It has to be defined above the table, because globals of one file are initialised in
// order.
const QString styles = "green,blue,red,golden_charcoal,1..10";

const Family families[]{
    {"playing_cards/{standard,lapis,crimson,midnight}/{2..10,jack,queen,king,ace}_of_{spades,hearts,clubs,diamonds}.png",
     {26, 37}},
    {"playing_cards/{standard,lapis,crimson,midnight}/back_card.png", {26, 37}},
    {"tables/table_{" + styles + "}.png", {941, 1672}},
    {"tables/free.png", {941, 1672}},
    {"tables/table_bg/table_desktop_bg_{free," + styles + "}.jpg", {16, 9}, true},
    {"tables/back_cards/back_card_{free," + styles + "}.png", {26, 37}},
    {"backgrounds/{main_background,desktop/hall_of_fame}.png", {16, 9}, true},
    {"backgrounds/mobile/hall_of_fame.png", {9, 16}, true},
    {"backgrounds/desktop/{green_matching_beginner,blue_matching_game_profesional,red_matching_unrivaled,gold_matching_quendals_of_hokm}.jpg",
     {16, 9},
     true},
    {"buttons/hokm_game.png", {347, 105}},
    {"buttons/exclusive_game.png", {347, 51}},
    {"buttons/period_game.png", {347, 77}},
    {"buttons/{shop,settings,profile,union,ranking}.png"},
    {"vectors/gameplay_{beginner,advanced,bi_raghib,veltorane_hokm}.png", {185, 211}},
    {"vectors/{vs_green,vs_blue,vs_red,vs_gold,won,losse}.png"},
    {"vectors/{green_matching_item_beginner,blue_matching_item_profesional,red_matching_item_unrivaled,gold_maching_item_quendals_of_hokm}.png"},
    {"ui/reward_offer_double_cup{,_with_coins}.png"},
    {"icons/{coin,as,hall_of_fame_vector,spade,heart,club,diamond,back,app_icon}.png"},
    {"icons/crown_number_{1..3}.png"},
    {"cards/{spade,heart,club,diamond}.png", {90, 139.5}},
    {"profiles/profile_{man,woman}.png", {1, 1}, true},
    {"shop/avatars/avatar_{1..12}.png", {1, 1}, true},
    {"shop/{coins,as}_{1..4}.png"},
    {"shop/{daily_reward,video_reward,vip}.png"},
    {"vip/{active,inactive}_{fa,en,ar,tr}.png"},
    {"speeds/{2x_15h,3x_15h,3x_30h,2x_72h}_{fa,en,ar,tr}.png"},
    {"emoji_image/emoji_{1..20}.png"},
    {"unions/union_flag_{1..80}.png"},
    {"cups/{pasur_game,soldier,pasur_player,last_ship,gunpowder_glory,aristocratic_couple}.jpg", {9, 16}, true},
    {"cups/{hunting_ground,royal_garden,royal_heritage,ruler,four_leaf_statue}.jpg", {9, 16}, true},
    {"cups/{hokm_morvaks,medal_of_honor}.jpg", {4, 5}, true},
    {"cups/{nobles_circle,queen}.jpg", {4, 3}, true},
    {"cups/realm_conqueror.jpg", {3, 4}, true},
    {"cups/knight.jpg", {2, 3}, true},
    {"onboarding/origin_suit_elements.png", {1, 1}, true},
    {"onboarding/origin_365_days.png", {16, 9}, true},
};

} // namespace

TEST(Pictures, EveryFamilyIsCompleteInProportionAndWithoutTwins)
{
    // Shared by all families, so a picture that was copied into another family counts as a twin
    // too.
    QSet<size_t> seen;
    for (const Family& family : families) {
        for (const QString& name : expanded(family.pattern)) {
            SCOPED_TRACE(name.toStdString());
            const QImage image = picture("assets/images/" + name);
            // An assertion, not an expectation: the checks below read the size and the pixels,
            // which a null image lacks.
            ASSERT_FALSE(image.isNull());
            // The tolerance covers rounding to whole pixels. At 26 to 37, a picture 260 wide
            // should be 370 high, and 369 to 371 pass.
            EXPECT_NEAR(image.height(), image.width() * family.proportions.height() / family.proportions.width(), 1.5);
            EXPECT_EQ(image.hasAlphaChannel(), !family.isOpaque);
            const size_t content = qHashBits(image.constBits(), image.sizeInBytes());
            EXPECT_FALSE(seen.contains(content));
            seen << content;
        }
    }
}

TEST(Pictures, EveryPictureThatTheSourcesNameInFullIsDrawn)
{
    // The closing quote must follow the extension, so only complete literals count; one that holds
    // a placeholder such as %1 does not match. The raw string needs its own delimiter because the
    // pattern contains a bracket followed by a quote.
    const QRegularExpression literal(R"re("(assets/images/[\w/-]+\.(png|jpg))")re");
    QSet<QString> names;
    for (QDirIterator files(HOKM_SOURCE_DIR, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const auto& match : literal.globalMatch(QString::fromUtf8(file.readAll())))
            names << match.captured(1);
    }
    // Without this, a wrong folder or a pattern that matches nothing would let the loop below pass
    // without a single check.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names)
        EXPECT_FALSE(picture(name).isNull()) << name.toStdString();
}

// A result tilts the first place's crown by a seventh of a half turn either way; a 1 without a foot, turned to the
// right, reads as a 7.
TEST(Pictures, TheFirstPlacesNumeralStandsOnAFoot)
{
    const QImage crown = picture("assets/images/icons/crown_number_1.png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(crown.isNull());
    // The numeral is the white on the plate, below the pearls of the crown's points.
    const auto inkAcross = [&](int y) {
        int ink = 0;
        // Only the middle of the width is scanned, from 30 to 70 per cent, to keep to the plate.
        for (int x = crown.width() * 3 / 10; x < crown.width() * 7 / 10; ++x) {
            const QColor colour = crown.pixelColor(x, y);
            ink += colour.alpha() > 200 && std::min({colour.red(), colour.green(), colour.blue()}) > 235;
        }
        return ink;
    };
    // If no row has ink, both stay at -1, their difference is 0 and the height check below fails.
    int top = -1;
    int bottom = -1;
    for (int y = crown.height() / 2; y < crown.height() * 9 / 10; ++y) {
        if (inkAcross(y) > 0) {
            bottom = y;
            if (top < 0)
                top = y;
        }
    }
    ASSERT_GT(bottom - top, crown.height() / 8);
    // The stem is measured 60 per cent of the way down and the foot just above the lowest row.
    // With top 110 and bottom 160, these are rows 140 and 158.
    const int stem = inkAcross(top + (bottom - top) * 6 / 10);
    const int foot = inkAcross(bottom - (bottom - top) / 20);
    EXPECT_GE(foot, 2 * stem) << "stem " << stem << ", foot " << foot;
}
