/*
 * Plays a ranked match through the client's own screen. The table is found through the backend's
 * queue, then a loop waits until a move is due and makes it with the mouse. The view model is read
 * only to learn when to act and whether a move took effect. openRankedTable comes first, as the
 * other methods look for items of the play screen.
 */
#include "rig/table_player.h"

#include "features/table/hokm_table_view_model.h"
#include "hokm/hokm_game_session.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/backend/rpc.h"
#include "services/focus/game_focus_service.h"
#include "services/game/gameplay_levels_service.h"
#include "services/match/match_opcode.h"
#include "services/navigation/navigator.h"

TablePlayer::TablePlayer(ViewRig& rig)
    : m_rig(rig)
{
}

void TablePlayer::openRankedTable(GameplayLevelId level)
{
    bool isFull = false;
    // Subscribed before the queue is entered, so that an early snapshot is not missed. The flag
    // only ever goes from false to true: a later snapshot that is not ready does not undo it.
    const auto listening = NakamaWebsocketService::matchData().subscribe([&](const MatchData& message) {
        isFull |= message.opCode == MatchOpcode::lobbySnapshot && message.body()["ready"].valueOr(false);
    });
    // As the matching screen does, which keeps the home screen from resuming the match.
    const auto focus = GameFocusService::acquire(GameFocusPhase::matching);
    const auto reply = await(Rpc::call("matchmaking_queue", {{"level_id", gameplayLevelNames.nameOf(level)}}));
    const auto matchId = (*reply)["match_id"].required<QString>();
    NakamaWebsocketService::joinMatch(matchId);
    m_rig.waitUntil([&] { return isFull; }, 2min);

    Navigator::push(Routes::hokmPlay,
                    {.level = GameplayLevelsService::levelFor(level),
                     .matchedSlots = {{.role = MatchingPlayerRole::you}},
                     .nakamaMatchId = matchId});
    m_rig.settle();
}

HokmTableViewModel& TablePlayer::table()
{
    // The pointer clears itself when the view model is destroyed, so the next table is looked up
    // afresh.
    if (!m_table)
        m_table = m_rig.item("tableLayer").property("vm").value<HokmTableViewModel*>();
    return *m_table;
}

const HokmGameState& TablePlayer::state()
{
    return table().board()->state();
}

bool TablePlayer::playUntil(const std::function<bool()>& condition, Milliseconds limit)
{
    // No move is made while the connection is down or being restored, even if the last known state
    // would allow one.
    const auto isDue = [this] {
        return !table().reconnecting() && !table().disconnected()
            && (state().canHumanPlay() || state().canChooseTrump());
    };
    // Remembers that the condition held, even if it did so for a single frame only. The wait ends
    // on the condition, on a due move or at the limit; only the move leads to another round.
    bool holds = false;
    for (const auto end = Clock::elapsed() + limit; Clock::elapsed() < end;) {
        if (!m_rig.waitUntil([&] { return (holds = holds || condition()) || isDue(); }, end - Clock::elapsed())
            || holds)
            break;
        // When a move is already due, waitUntil returns without a step. The last branch therefore
        // has to let the client carry on until the suits are on the screen.
        if (state().canHumanPlay())
            playACard();
        else if (auto* suit = m_rig.find("trump-suit-0"))
            m_rig.click(*suit);
        else
            m_rig.settle();
    }
    return holds;
}

bool TablePlayer::playUntil(HokmPhase phase)
{
    return playUntil([=, this] { return state().phase == phase; }, 2h);
}

bool TablePlayer::playUntilOwnTurn()
{
    return playUntil([this] { return state().canHumanPlay(); });
}

QList<QQuickItem*> TablePlayer::handCards()
{
    auto cards = m_rig.findAll("handCard");
    // Sorted by stacking order, in which each card lies over its left neighbour; the order of the
    // item tree is not relied on.
    std::ranges::sort(cards, {}, &QQuickItem::z);
    return cards;
}

QList<QQuickItem*> TablePlayer::playableCards()
{
    auto cards = handCards();
    cards.removeIf([](const QQuickItem* card) { return card->property("dimmed").toBool(); });
    return cards;
}

QPointF TablePlayer::gripOn(const QQuickItem& card)
{
    // Near the top left corner, which the next card leaves free: on a card of 100 by 140 it is the
    // point 8, 21. Mapping to the scene takes a card's rotation into account.
    return card.mapToScene({0.08 * card.width(), 0.15 * card.height()});
}

QPointF TablePlayer::middleOfTable()
{
    return centreOf(m_rig.item("dropZone"));
}

void TablePlayer::playACard()
{
    const auto& card = *playableCards().last();
    // Copied now, because the item need not outlive the move; the checks below find the card by
    // its id.
    const auto cardId = card.property("cardId").toString();
    // Odd moves click and even ones drag, beginning with a click.
    if (++m_cardsPlayed % 2 == 0) {
        m_rig.drag(gripOn(card), middleOfTable());
    } else {
        if (state().table.selectedCardId != cardId)
            m_rig.clickAt(gripOn(card));
        // Measured after the selecting click, so a shift caused by the selection does not pass for
        // the flight.
        const auto inHand = centreOf(card);
        m_rig.clickAt(middleOfTable());
        // One frame after the click.
        const auto flying = m_rig.findAll("flyingCard");
        const auto played =
            std::ranges::find(flying, cardId, [](QQuickItem* item) { return item->property("cardId").toString(); });
        EXPECT_TRUE(played != flying.end() && centreOf(**played) != inHand) << qPrintable(cardId) << " did not move";
    }
    EXPECT_TRUE(
        std::ranges::none_of(state().handAt(HokmSeat::you), [&](PlayingCard held) { return held.id() == cardId; }))
        << qPrintable(cardId) << " was not played";
}
