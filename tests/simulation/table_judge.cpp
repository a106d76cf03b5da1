#include "simulation/table_judge.h"

#include "hokm/server/server_hokm_state_mapper.h"
#include "services/backend/nakama_client_service.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/match/match_opcode.h"
#include "services/match/moves/trump_choice.h"

namespace {

// Longer than any pause within a presentation.
constexpr auto restTime = 3s;
// Time for a silence to be noticed, and for several tries at reconnecting.
constexpr auto longestStandstill = 120s;

QString textOf(const Cards& cards)
{
    QString text;
    for (const auto card : cards)
        text += card.toString();
    return text;
}

QString textOf(std::span<const int> counts)
{
    QString text;
    for (const int count : counts)
        text += QString::number(count) + ',';
    return text.chopped(1);
}

// What a player can read off the table, whichever animation has led there.
QString gameOn(const HokmGameState& state)
{
    QString text = "scores "
        + textOf(state.isThreePlayer() ? std::span<const int>(state.rules.playerScores.values) : state.rules.teamScores)
        + " tricks "
        + textOf(state.isThreePlayer() ? std::span<const int>(state.rules.playerTricks.values) : state.rules.teamTricks)
        + " trump " + (state.rules.trump ? suitSymbol(*state.rules.trump) : "none") + " hakem "
        + seatNames.nameOf(state.rules.hakem) + " turn "
        + (state.rules.currentTurn ? seatNames.nameOf(*state.rules.currentTurn) : "none") + " trick";
    for (const auto& play : state.rules.currentTrick)
        text += ' ' + seatNames.nameOf(play.seat) + ':' + play.card.toString();
    text += " hands " + textOf(HokmRules::sortHand(state.handAt(HokmSeat::you), {}));
    for (const auto seat : state.rules.config.seats().subspan(1))
        text += ' ' + QString::number(state.handAt(seat).size());
    return text;
}

QString pictureOf(const HokmGameState& state)
{
    return QString("phase %1 %2").arg(int(state.phase)).arg(gameOn(state));
}

} // namespace

TableJudge::TableJudge(AuthoritativeHokmController& controller, TestServer& server, const FaultInjector& faults,
                       Story& story)
    : m_controller(controller)
    , m_server(server)
    , m_faults(faults)
    , m_story(story)
{
    watch(NakamaWebsocketService::matchData(), [this](const MatchData& message) { onMessage(message); });
    watch(controller.changed(), [this] { onChanged(); });
    m_patrol.startRepeating(10s, [this] { checkProgress(); });
}

void TableJudge::onMessage(const MatchData& message)
{
    const auto body = message.body();
    m_story.tell(
        QString("message %1 %2").arg(message.opCode).arg(body["state"]["phase"].text() + body["error"].text()));
    if (message.opCode != MatchOpcode::playerView)
        return;
    m_lastView = body;
    m_rest.start(restTime, [this] { compareWithServer(); });
}

void TableJudge::onChanged()
{
    m_rest.start(restTime, [this] { compareWithServer(); });
    if (auto picture = pictureOf(m_controller.state()); picture != m_shown) {
        m_shown = std::move(picture);
        m_progressAt = Clock::elapsed();
        m_story.tell("table: " + m_shown);
    }
}

void TableJudge::compareWithServer()
{
    const auto& shown = m_controller.state();
    const Json live = m_server.control("view", {{"user_id", NakamaClientService::userId()}});
    const bool awaitsOwnCard = shown.table.isBusy && shown.rules.currentTurn == HokmSeat::you;
    const bool hasLatestView = live["state"].isObject() && live["state"].raw() == m_lastView["state"].raw();
    if (!hasLatestView || awaitsOwnCard || shown.phase == HokmPhase::gameEnd
        || m_controller.connectionStatus() != MatchConnectionStatus::connected)
        return;

    const ServerHokmStateMapper mapper(m_controller.session().level, {}, std::identity());
    auto expected = mapper.fromPlayerView(PlayerView::fromJson(live), shown, 0);
    // The table may have gathered the unplayed cards, or those of a slammed deal while the table is held.
    const bool gathers = expected.phase == HokmPhase::roundEnd
        || (expected.phase == HokmPhase::collectingForSecondDeal && shown.phase == expected.phase);
    if (gathers && !shown.anyHandHasCards())
        expected.rules.hands = {};
    // A private table waits for an absent player wherever it is, even while a won trick is being gathered. A table
    // that has gathered it, or that snapped to the won trick after a lost link and shows it as played, is at rest.
    if (expected.phase == HokmPhase::trickWon && shown.phase == HokmPhase::trickWon
        && shown.rules.currentTrick.isEmpty())
        expected.rules.currentTrick = {};
    if (expected.phase == HokmPhase::trickWon && shown.phase == HokmPhase::playing && !shown.rules.currentTurn
        && shown.rules.currentTrick == expected.rules.currentTrick)
        expected.phase = HokmPhase::playing;
    // The new hakem is revealed after the deal that the table is held in.
    if (expected.phase == HokmPhase::initialDeal && shown.phase == HokmPhase::initialDeal)
        expected.rules.hakem = shown.rules.hakem;

    // A held table may have come to rest at the step of its presentation that leads to the phase that it is held in.
    if (live["held"].valueOr(false) && gameOn(shown) == gameOn(expected))
        expected.phase = shown.phase;

    ++m_story.comparisons;
    m_story.expect(pictureOf(shown) == pictureOf(expected),
                   "at rest the table shows\n    " + pictureOf(shown) + "\n  but the server has\n    "
                       + pictureOf(expected));
    m_story.expect(shown.canHumanPlay() == expected.canHumanPlay()
                       && m_controller.trump().isOpen() == expected.canChooseTrump(),
                   "at rest the player cannot make their move");
}

void TableJudge::checkProgress()
{
    const auto standstill = std::min(Clock::elapsed() - m_progressAt, m_faults.reachableFor());
    m_story.expect(standstill < longestStandstill, "the table is frozen at " + m_shown);
}
