/*
 * The base for the two exclusive pages, which differ in their QML view and in the count they start
 * with: three for the hub, four for the page that only creates.
 */
#include "features/private_tables/exclusive/exclusive_game_view_model.h"

#include "core/text/formats.h"
#include "features/private_tables/exclusive/exclusive_texts.h"

ExclusiveHostViewModel::ExclusiveHostViewModel(QString view, ExclusivePlayerCount playerCount)
    : CasualTableHubViewModel(CasualTableKind::exclusive, {.view = std::move(view)})
    , m_playerCount(playerCount)
{
}

QStringList ExclusiveHostViewModel::playerCountLabels() const
{
    QStringList labels;
    // The labels follow the order of allExclusivePlayerCounts, because selectPlayerCount() takes a
    // position in that same array.
    for (const auto count : allExclusivePlayerCounts)
        labels.append(ExclusiveTexts::players(formatWithThousandsSeparator(countOf(count))));
    return labels;
}

void ExclusiveHostViewModel::selectPlayerCount(int index)
{
    // An index outside the array, such as -1 for no selection, leaves the count unchanged.
    if (index >= 0 && index < static_cast<int>(allExclusivePlayerCounts.size()))
        update(m_playerCount, allExclusivePlayerCounts[index]);
}

ExclusiveGameViewModel::ExclusiveGameViewModel()
    : ExclusiveHostViewModel("PrivateTables/ExclusiveGameScreen", ExclusivePlayerCount::three)
{
}

ExclusiveCreateTableViewModel::ExclusiveCreateTableViewModel()
    : ExclusiveHostViewModel("PrivateTables/ExclusiveCreateTableScreen", ExclusivePlayerCount::four)
{
}
