/*
 * Picks the title and the list of rules by the number of hands, taking the words from the shared
 * texts.
 */
#include "features/table/dialogs/hokm_three_player_rules_view_model.h"

#include "features/table/dialogs/three_player_rules_texts.h"

using namespace ThreePlayerRulesTexts;

HokmThreePlayerRulesViewModel::HokmThreePlayerRulesViewModel(GameplayLevel level, int handCount)
    : ScreenViewModel(
          {.view = "Table/HokmThreePlayerSevenHandRulesDialog", .kind = ScreenOptions::Kind::dialog, .veil = 0.72})
    , m_level(std::move(level))
    , m_handCount(handCount)
{
}

QString HokmThreePlayerRulesViewModel::title() const
{
    // Any count other than 3 or 5 gets the seven-hand title. rules() falls through in the same
    // way, so a new length needs a branch in both.
    return m_handCount == 3 ? threeHandTitle() : m_handCount == 5 ? fiveHandTitle() : sevenHandTitle();
}

QStringList HokmThreePlayerRulesViewModel::rules() const
{
    if (m_handCount == 3)
        return {noPartner(), kotEndsGame(), strongestCardOfThree()};
    if (m_handCount == 5)
        return {noPartner(), hakemIsKot(), hakemKots(), strongestCardOfFive()};
    return {firstToSeven(), kotOfSeven(), sixSixFive(), twoAtSix()};
}
