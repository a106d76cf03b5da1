/*
 * Sets up the two level dialogs, which differ in their view and veil; neither is dismissible, so
 * the player leaves through what the dialog itself offers.
 */
#include "features/levels/level_dialogs.h"

using enum ScreenOptions::Kind;

GameplayLevelInfoViewModel::GameplayLevelInfoViewModel(GameplayLevel level)
    : ScreenViewModel({.view = "Levels/GameplayLevelInfoDialog", .kind = dialog, .veil = 0.72, .dismissible = false})
    , m_level(std::move(level))
{
}

GameplayRewardOfferViewModel::GameplayRewardOfferViewModel(GameplayLevel level)
    : ScreenViewModel({.view = "Levels/GameplayRewardOfferDialog", .kind = dialog, .veil = 0.78, .dismissible = false})
    , m_level(std::move(level))
{
}
