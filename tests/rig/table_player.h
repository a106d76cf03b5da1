// The player at a table of the real client, who sees what is on the screen and uses only the mouse.
#pragma once

#include "hokm/gameplay_level.h"
#include "hokm/hokm_game_state.h"
#include "rig/view_rig.h"

#include <QPointer>

class HokmTableViewModel;

class TablePlayer {
public:
    explicit TablePlayer(ViewRig& rig);

    // Takes the signed-in player through the queue and opens the play screen. `unrivaled` is the level for three.
    void openRankedTable(GameplayLevelId level = GameplayLevelId::beginner);

    // Of the table that is open.
    HokmTableViewModel& table();
    const HokmGameState& state();

    // Makes each move that is due, by click and by drag in turn, until the condition holds.
    bool playUntil(const std::function<bool()>& condition, Milliseconds limit = 10min);
    bool playUntil(HokmPhase phase);
    bool playUntilOwnTurn();

    // From left to right; all of them, or those that are not dimmed.
    QList<QQuickItem*> handCards();
    QList<QQuickItem*> playableCards();
    // A point of the card that no other card of the hand covers.
    static QPointF gripOn(const QQuickItem& card);
    QPointF middleOfTable();

private:
    void playACard();

    ViewRig& m_rig;
    QPointer<HokmTableViewModel> m_table;
    int m_cardsPlayed = 0;
};
