/*
 * Looks up the label of a join state by its numeric value.
 */
#include "features/unions/union_rows.h"

#include "features/unions/union_texts.h"
#include "widgets/text/common_texts.h"

QString labelOf(UnionJoinState state)
{
    // Must follow the order of the enum's values.
    constexpr std::array labels{UnionTexts::alreadyJoined, UnionTexts::full, CommonTexts::joinUnion,
                                CommonTexts::closed};
    return labels.at(static_cast<std::size_t>(state))();
}
