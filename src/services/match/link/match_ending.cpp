#include "services/match/link/match_ending.h"

#include "core/logging/app_logger.h"
#include "services/account/player_state_repository.h"
#include "services/game/active_match_session_service.h"
#include "services/game/match_result_pending_service.h"
#include "services/match/link/match_settlement.h"

namespace {

void markEnded(HokmGameState& state, std::optional<bool> won, qint64 payoutCoins)
{
    state.phase = HokmPhase::gameEnd;
    state.table.statusMessage.clear();
    state.table.showStatusBanner = false;
    state.table.isBusy = false;
    state.rules.turnTimeRemaining.reset();
    state.rules.matchHumanWon = won;
    state.rules.matchPayoutCoins = payoutCoins;
}

} // namespace

MatchEnding::MatchEnding(MatchTable& table, ViewPresenter& presenter, MatchChannel& channel)
    : m_table(table)
    , m_presenter(presenter)
    , m_channel(channel)
{
}

Task<> MatchEnding::applyMatchEnded(Json message)
{
    if (m_table.isStopped())
        co_return;
    try {
        if (Json(message.required<QJsonObject>())["cancelled"].valueOr(false)) {
            ActiveMatchSessionService::abandon(m_channel.matchId());
            reportUnavailable(tableClosureOf(message["reason"].text()));
        } else {
            co_await settle(message);
        }
    } catch (const std::exception& error) {
        AppLogger::error("match end failed", m_channel.logContext(), error.what());
    }
}

Task<> MatchEnding::settle(Json message)
{
    const auto settlement = MatchSettlement::of(message, m_channel.matchId());
    std::optional<HokmGameState> lastState;
    if (!message["state"].isMissing()) {
        const QJsonObject view{{"your_seat", m_table.rotation().yourServerSeat}, {"state", message["state"].raw()}};
        lastState = m_presenter.targetFor(PlayerView::fromJson(view));
    }

    if (!std::exchange(m_settled, true))
        co_await applySettlement(settlement);
    if (m_table.isStopped())
        co_return;

    auto state = lastState.value_or(m_table.state());
    markEnded(state, settlement.won, settlement.payoutCoins);
    m_table.setConnectionStatus(MatchConnectionStatus::connected);
    m_table.present(std::move(state));
    closeRecord();
}

void MatchEnding::applyCompletedResult(qint64 coinDelta, bool won)
{
    closeRecord();
    m_table.change([&](HokmGameState& state) { markEnded(state, won, coinDelta); });
    m_table.setConnectionStatus(MatchConnectionStatus::connected);
}

void MatchEnding::reportGone()
{
    // A match whose result is about to be shown may well be gone from the server.
    if (m_table.isStopped() || m_settled)
        return;
    giveUp();
    reportUnavailable(TableClosure::gone);
}

void MatchEnding::forfeit()
{
    const bool wasAttached = !m_channel.isDetached();
    if (wasAttached) {
        m_channel.send(MatchOpcode::leave);
        detach();
        m_table.change([](HokmGameState& state) { markEnded(state, false, state.rules.matchPayoutCoins); });
        // The loss is shown here and now, so the result that the server keeps for the leaver is not offered again at
        // home. Known before the synchronisation below can bring it.
        MatchResultPendingService::acknowledge(m_channel.matchId());
        PlayerStateRepository::syncAndApply();
    }
    ActiveMatchSessionService::abandon(m_channel.matchId());
}

void MatchEnding::dismiss()
{
    m_channel.send(MatchOpcode::leave);
    detach();
    ActiveMatchSessionService::finishMatch(m_channel.matchId());
}

void MatchEnding::giveUp()
{
    if (std::exchange(m_gone, true))
        return;
    ActiveMatchSessionService::abandon(m_channel.matchId());
    detach();
    m_table.setConnectionStatus(MatchConnectionStatus::disconnected);
}

void MatchEnding::dispose()
{
    m_table.silence();
    detach();
}

void MatchEnding::closeRecord() const
{
    MatchResultPendingService::acknowledge(m_channel.matchId());
    ActiveMatchSessionService::finishMatch(m_channel.matchId());
}

void MatchEnding::reportUnavailable(TableClosure closure)
{
    if (!std::exchange(m_unavailableReported, true))
        m_unavailable.notify(closure);
}

void MatchEnding::detach()
{
    m_table.stop();
    m_channel.detach();
}
