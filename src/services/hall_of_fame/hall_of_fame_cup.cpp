/*
 * Turns the server's JSON for cups and awards into plain structs, and supplies a built-in list of
 * cups for when the server gave none. cupsFromServer() parses, filters and sorts what arrived and
 * falls back on lockedCups(), which is built from the same constant table that aspectRatioOf()
 * searches by picture name. Both sources take their default guide from the threshold, so a cup
 * without words of its own reads alike wherever it came from. Nothing here keeps state.
 */
#include "services/hall_of_fame/hall_of_fame_cup.h"

#include "core/text/formats.h"

#include <QSizeF>

namespace {

// Stands in for rows that give no size and for picture names the table does not know; 720 over
// 1280 is a ratio of 0.5625.
constexpr QSizeF usualPicture{720, 1280};

struct CatalogEntry {
    const char* id;
    const char* titleFa;
    const char* titleEn;
    qint64 threshold;
    QSizeF picture = usualPicture;
};

// The rows rise by threshold, and lockedCups() copies them in this order without sorting, so a new
// row belongs at its place by threshold. The id also serves as the picture's name.
constexpr CatalogEntry catalog[] = {
    {"pasur_game", "بازی پاسور", "Pasur Game", 50'000},
    {"hokm_morvaks", "کاپ ولتوران حکم", "Hokm Morvaks", 100'000, {1024, 1280}},
    {"soldier", "سرباز", "Soldier", 150'000},
    {"pasur_player", "پاسور باز", "Pasur Player", 200'000},
    {"last_ship", "آخرین کشتی", "Last Ship", 250'000},
    {"gunpowder_glory", "شکوه باروت", "Gunpowder Glory", 300'000},
    {"realm_conqueror", "فاتح قلمرو", "Realm Conqueror", 350'000, {960, 1280}},
    {"knight", "شوالیه", "Knight", 450'000, {853, 1280}},
    {"medal_of_honor", "نشان افتخار", "Medal of Honor", 500'000, {1024, 1280}},
    {"nobles_circle", "محفل اشراف", "Nobles' Circle", 550'000, {1280, 960}},
    {"aristocratic_couple", "زوج اشرافی", "Aristocratic Couple", 600'000},
    {"hunting_ground", "شکارگاه", "Hunting Ground", 650'000},
    {"royal_garden", "باغ سلطنتی", "Royal Garden", 700'000},
    {"royal_heritage", "میراث سلطنت", "Royal Heritage", 750'000},
    {"queen", "ملکه", "Queen", 800'000, {1280, 960}},
    {"ruler", "حاکم", "Ruler", 900'000},
    {"four_leaf_statue", "مجسمه ۴ برگ", "Four-Leaf Statue", 1'000'000},
};

BilingualText defaultGuide(qint64 threshold)
{
    return {
        .fa = QString("وقتی بازیکن به %1 کاپ رسید، این نشان اهدا می‌شود.")
                  .arg(formatWithThousandsSeparator(threshold, Language::fa)),
        .en = QString("Awarded when the player reaches %1 cups.")
                  .arg(formatWithThousandsSeparator(threshold, Language::en)),
    };
}

// Text of nothing but whitespace counts as blank. Other text comes back untrimmed, so " a " keeps
// its spaces.
QString unlessBlank(const Json& text, const QString& fallback)
{
    return text.text().trimmed().isEmpty() ? fallback : text.text();
}

} // namespace

HallOfFameCup HallOfFameCup::fromJson(const Json& json)
{
    const auto id = json["id"].text();
    const auto threshold = json["threshold"].valueOr<qint64>(0);
    const auto guide = defaultGuide(threshold);
    // The day as the server wrote it, in whichever time zone.
    const auto earnedAt = QDate::fromString(json["earned_at"].text().left(10), Qt::ISODate);
    // A missing or malformed day parses to an invalid QDate, which becomes an empty earnedAt
    // rather than a bogus date.
    return {
        .id = id,
        .title = {json["title_fa"].valueOr(id), json["title_en"].valueOr(id)},
        .guide = {unlessBlank(json["guide_fa"], guide.fa), unlessBlank(json["guide_en"], guide.en)},
        .image = unlessBlank(json["image"], id),
        .unlocked = json["unlocked"].valueOr(false),
        .threshold = threshold,
        .earnedAt = earnedAt.isValid() ? std::optional(earnedAt) : std::nullopt,
    };
}

HallOfFamePendingItem HallOfFamePendingItem::fromJson(const Json& json)
{
    const auto cupId = json["cup_id"].text();
    return {
        .id = json["id"].text(),
        .cupId = cupId,
        .image = unlessBlank(json["image"], cupId),
        .title = {json["title_fa"].text(), json["title_en"].text()},
    };
}

std::vector<HallOfFameCup> HallOfFameCatalog::lockedCups()
{
    std::vector<HallOfFameCup> cups;
    for (const auto& entry : catalog) {
        // The fields left out keep their defaults, so such a cup is locked and has no day.
        cups.push_back({
            .id = entry.id,
            .title = {entry.titleFa, entry.titleEn},
            .guide = defaultGuide(entry.threshold),
            .image = entry.id,
            .threshold = entry.threshold,
        });
    }
    return cups;
}

std::vector<HallOfFameCup> HallOfFameCatalog::cupsFromServer(const Json& cups)
{
    auto usable = readEach(cups, HallOfFameCup::fromJson);
    // Cups without an id go before the emptiness check below, so a list of nothing else also
    // yields the built-in cups. The sort is not stable: cups with equal thresholds may come in
    // either order.
    std::erase_if(usable, [](const auto& cup) { return cup.id.isEmpty(); });
    std::ranges::sort(usable, {}, &HallOfFameCup::threshold);
    return usable.empty() ? lockedCups() : usable;
}

double HallOfFameCatalog::aspectRatioOf(const QString& image)
{
    // The name must match an id exactly. "queen" gives 1280 / 960, about 1.33, while an unknown
    // name gives the usual 0.5625.
    const auto* entry = std::ranges::find_if(catalog, [&](const auto& one) { return image == one.id; });
    const auto picture = entry == std::end(catalog) ? usualPicture : entry->picture;
    return picture.width() / picture.height();
}
