/*
 * Turns a stored profile into display text. Single properties are worked out when read, while
 * fill() builds the rows of the two lists in advance. Those rows hold finished strings, so a
 * change of language has to build them again, which it does from the same stored profile that
 * show() last received.
 */
#include "features/profile/profile_figures.h"

#include "core/text/formats.h"
#include "core/text/localized_text.h"
#include "hokm/gameplay_level.h"

namespace {

constexpr LocalizedText anonymous{.fa = "بازیکن", .en = "Player", .ar = "لاعب", .tr = "Oyuncu"};

// Ties a label and an icon to a pointer to a field of ProfileTotalStats, so that fill() can read
// any total without naming it.
struct TotalFigure {
    LocalizedText label;
    const char* icon;
    int ProfileTotalStats::* value;
};

// The rows of the totals list appear in this order; a new entry here is enough to add a row.
constexpr std::array totalFigures{
    TotalFigure{{.fa = "بازی‌ها", .en = "Games", .ar = "المباريات", .tr = "Oyunlar"},
                "style",
                &ProfileTotalStats::totalGames},
    // The profile's own word for the wins; a union's figures say it otherwise in Arabic.
    TotalFigure{{.fa = "بردها", .en = "Wins", .ar = "الانتصارات", .tr = "Galibiyetler"},
                "emoji_events",
                &ProfileTotalStats::totalWins},
    TotalFigure{{.fa = "باخت‌ها", .en = "Losses", .ar = "الخسارات", .tr = "Mağlubiyetler"},
                "trending_down",
                &ProfileTotalStats::totalLosses},
    TotalFigure{{.fa = "کوت زده", .en = "Koots made", .ar = "كوت محقق", .tr = "Yapılan kot"},
                "whatshot",
                &ProfileTotalStats::kootMade},
    TotalFigure{{.fa = "کوت خورده", .en = "Koots received", .ar = "كوت متلقى", .tr = "Yenen kot"},
                "ac_unit",
                &ProfileTotalStats::kootReceived},
    TotalFigure{{.fa = "بریدن‌ها", .en = "Cuts", .ar = "القطع", .tr = "Kesmeler"},
                "content_cut",
                &ProfileTotalStats::cuts},
    TotalFigure{{.fa = "دست‌های حاکم", .en = "Hands as hakem", .ar = "أيدٍ كحاكم", .tr = "Hakem elleri"},
                "gavel",
                &ProfileTotalStats::hakamHands},
    TotalFigure{{.fa = "میزهای اختصاصی", .en = "Exclusive tables", .ar = "طاولات خاصة", .tr = "Özel masalar"},
                "workspace_premium",
                &ProfileTotalStats::exclusiveGames},
    TotalFigure{{.fa = "میزهای دوستانه", .en = "Friendly tables", .ar = "طاولات ودية", .tr = "Dost masaları"},
                "groups",
                &ProfileTotalStats::periodGames},
};

QString count(qint64 number)
{
    return formatWithThousandsSeparator(number);
}

} // namespace

ProfileFigures::ProfileFigures(QObject* parent)
    : ViewModel(parent)
{
    watch(appLanguage(), [this] { fill(); });
}

void ProfileFigures::show(PublicProfile profile, bool statsKnown)
{
    // Both members are set before fill(), because fill() emits changed and whoever listens reads
    // them at once.
    m_profile = std::move(profile);
    m_statsKnown = statsKnown;
    fill();
}

QString ProfileFigures::displayName() const
{
    // A name made only of spaces trims to empty and gives way to the anonymous word.
    const auto name = m_profile.displayName.trimmed();
    return name.isEmpty() ? anonymous() : name;
}

QString ProfileFigures::publicId() const
{
    // Zero and negative ids count as unknown. An id of 4200 stays "4200", without the separators
    // that cups() applies.
    return m_profile.publicId > 0 ? QString::number(m_profile.publicId) : QString();
}

QString ProfileFigures::cups() const
{
    return count(m_profile.cups);
}

QString ProfileFigures::unionName() const
{
    return m_profile.playerUnion ? m_profile.playerUnion->name : QString();
}

QString ProfileFigures::unionLogo() const
{
    return m_profile.playerUnion ? m_profile.playerUnion->logoId : QString();
}

QString ProfileFigures::unionFlag() const
{
    return m_profile.playerUnion ? m_profile.playerUnion->flagId : QString();
}

void ProfileFigures::fill()
{
    std::vector<ProfileStatRow> totals;
    for (const auto& figure : totalFigures)
        totals.push_back({figure.label(), count(m_profile.totalStats.*figure.value), figure.icon});
    m_totals.replace(std::move(totals));

    // With no level statistics at all, the mapper's empty set supplies the rows; otherwise only
    // the levels present in the profile get one.
    auto tables = m_profile.tableStats.empty() ? ProfileStatsMapper::emptyTableStats() : m_profile.tableStats;
    std::vector<ProfileLevelRow> levels;
    for (const auto& table : tables) {
        levels.push_back({GameplayLevel::builtIn(table.levelId).title(), count(table.gamesPlayed), count(table.wins),
                          count(table.losses)});
    }
    m_levels.replace(std::move(levels));
    // Sent after both lists are replaced, and also on a change of language, so that displayName()
    // is read again for its fallback word.
    Q_EMIT changed();
}
