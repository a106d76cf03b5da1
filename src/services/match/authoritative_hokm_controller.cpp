#include "services/match/authoritative_hokm_controller.h"

#include "core/logging/app_logger.h"
#include "services/backend/socket_messages.h"
#include "services/match/link/link_watch.h"
#include "services/match/link/match_channel.h"
#include "services/match/link/match_ending.h"
#include "services/match/moves/table_chat.h"
#include "services/match/moves/table_gifts.h"
#include "services/match/moves/trump_choice.h"
#include "services/match/presentation/view_presenter.h"
#include "services/match/presentation/view_queue.h"
#include "services/wallet/wallet_sync_service.h"

namespace {

Json objectIn(const MatchData& message)
{
    return message.body().required<QJsonObject>();
}

} // namespace

// Each part knows only those above it.
struct AuthoritativeHokmController::Parts : Owner {
    const HokmGameSession session;
    const MatchOptions options;

    MatchChannel channel{session.nakamaMatchId};
    MatchTable table{session};
    TurnClock turnClock{table};
    Dealer dealer{table};
    OpeningPresenter opening{table, turnClock, dealer, channel};
    TrickPresenter tricks{table, turnClock, channel};
    HandEndPresenter handEnd{table, dealer};
    ViewPresenter presenter{table, turnClock, opening, tricks, handEnd};
    ViewQueue queue{table, presenter, channel};
    TrumpChoice trump{table, channel};
    TableChat chat{table, channel};
    TableGifts gifts{table, channel};
    MatchEnding ending{table, presenter, channel};
    LinkWatch link{table, queue, ending, channel};

    Parts(HokmGameSession matchSession, MatchOptions matchOptions)
        : session(std::move(matchSession))
        , options(matchOptions)
    {
        watch(channel.received(), [this](const MatchData& message) { dispatch(message); });
        watch(presenter.finishShown(), [this] { ending.closeRecord(); });
    }

    void dispatch(const MatchData& message)
    {
        switch (message.opCode) {
        case MatchOpcode::playerView:
            return onView(objectIn(message));
        case MatchOpcode::tableChat:
            return chat.apply(objectIn(message));
        case MatchOpcode::gift:
            return gifts.apply(objectIn(message));
        case MatchOpcode::matchError:
            return onError(objectIn(message)["error"].text());
        case MatchOpcode::matchEnded:
            ending.applyMatchEnded(message.body());
        }
    }

    void onView(const Json& json)
    {
        try {
            auto view = PlayerView::fromJson(json);
            if (options.exitIfRosterBlank && view.rosterIsBlank())
                ending.reportGone();
            else
                queue.enqueue(std::move(view));
        } catch (const JsonError& error) {
            AppLogger::error("present failed", channel.logContext(), error.what());
        }
    }

    void onError(const QString& code)
    {
        AppLogger::warn("server match error", channel.logContext(), code);
        chat.refuseUnlock();
        gifts.applyError(code);
        if (code.contains("insufficient"))
            WalletSyncService::syncAndApply();
    }
};

AuthoritativeHokmController::AuthoritativeHokmController(HokmGameSession session, MatchOptions options)
    : m_parts(std::make_unique<Parts>(std::move(session), options))
{
}

AuthoritativeHokmController::~AuthoritativeHokmController()
{
    dispose();
}

Task<> AuthoritativeHokmController::startMatch()
{
    return m_parts->link.start(m_parts->session);
}

void AuthoritativeHokmController::forfeitAndDetach()
{
    m_parts->ending.forfeit();
}

void AuthoritativeHokmController::dismissFinishedMatch()
{
    m_parts->ending.dismiss();
}

void AuthoritativeHokmController::dispose()
{
    m_parts->ending.dispose();
}

const Event<>& AuthoritativeHokmController::changed() const
{
    return m_parts->table.changed();
}

const HokmGameState& AuthoritativeHokmController::state() const
{
    return m_parts->table.state();
}

const HokmGameSession& AuthoritativeHokmController::session() const
{
    return m_parts->session;
}

const std::optional<CasualLeaveClosing>& AuthoritativeHokmController::leaveClosing() const
{
    return m_parts->table.lastView().closing;
}

const QList<CasualDisconnectWait>& AuthoritativeHokmController::disconnectWaits() const
{
    return m_parts->table.lastView().disconnectWaits;
}

const Observable<HokmTurnClock>& AuthoritativeHokmController::turnClock() const
{
    return m_parts->turnClock.published();
}

const Event<HokmSeat>& AuthoritativeHokmController::hakemReveal() const
{
    return m_parts->opening.hakemReveal();
}

void AuthoritativeHokmController::selectCard(const std::optional<QString>& cardId)
{
    m_parts->tricks.selectCard(cardId);
}

void AuthoritativeHokmController::playCard(PlayingCard card, std::optional<QPointF> flightStartCenter)
{
    m_parts->tricks.playCard(card, flightStartCenter);
}

bool AuthoritativeHokmController::canChooseTrump() const
{
    return m_parts->trump.isOpen();
}

void AuthoritativeHokmController::chooseTrump(CardSuit suit)
{
    m_parts->trump.choose(suit);
}

const Observable<std::optional<CardSuit>>& AuthoritativeHokmController::chosenTrump() const
{
    return m_parts->trump.chosen();
}

void AuthoritativeHokmController::slamTable()
{
    m_parts->trump.slamTable();
}

void AuthoritativeHokmController::completeTrickCollect()
{
    m_parts->tricks.completeCollect();
}

void AuthoritativeHokmController::completeHandWinCelebrate()
{
    m_parts->handEnd.completeCelebration();
}

void AuthoritativeHokmController::completeHandScoreCollect()
{
    m_parts->handEnd.completeScoreCollect();
}

void AuthoritativeHokmController::completeRoundTricksCollect()
{
    m_parts->handEnd.completePileCollect();
}

void AuthoritativeHokmController::clearTableShake()
{
    m_parts->table.set(&HokmGameState::triggerTableShake, false);
}

void AuthoritativeHokmController::clearTrumpShake()
{
    m_parts->table.set(&HokmGameState::triggerTrumpShake, false);
}

HokmChatSendResult AuthoritativeHokmController::sendQuickMessage(const QString& messageId)
{
    return m_parts->chat.sendQuickMessage(messageId);
}

HokmChatSendResult AuthoritativeHokmController::sendImageEmoji(const QString& emojiId)
{
    return m_parts->chat.sendImageEmoji(emojiId);
}

Task<bool> AuthoritativeHokmController::unlockChatEmoji()
{
    return m_parts->chat.unlockEmoji();
}

Task<bool> AuthoritativeHokmController::unlockChatPremiumMessages()
{
    return m_parts->chat.unlockPremiumMessages();
}

void AuthoritativeHokmController::dismissSeatQuickMessage(HokmSeat seat)
{
    m_parts->chat.dismissQuickMessage(seat);
}

void AuthoritativeHokmController::dismissSeatEmoji(HokmSeat seat)
{
    m_parts->chat.dismissEmoji(seat);
}

void AuthoritativeHokmController::sendGift(const QString& giftId, HokmSeat to)
{
    m_parts->gifts.send(giftId, to);
}

int AuthoritativeHokmController::giftsSentThisMatch() const
{
    return m_parts->gifts.sentCount();
}

const Event<HokmGiftEvent>& AuthoritativeHokmController::giftEvent() const
{
    return m_parts->gifts.sentByOther();
}

const Event<QString>& AuthoritativeHokmController::giftError() const
{
    return m_parts->gifts.refused();
}

MatchConnectionStatus AuthoritativeHokmController::connectionStatus() const
{
    return m_parts->table.connectionStatus();
}

bool AuthoritativeHokmController::matchGone() const
{
    return m_parts->ending.isGone();
}

const Event<QString>& AuthoritativeHokmController::onMatchUnavailable() const
{
    return m_parts->ending.unavailable();
}

const Event<>& AuthoritativeHokmController::onConnectionLost() const
{
    return m_parts->link.connectionLost();
}

Task<bool> AuthoritativeHokmController::resyncAfterReconnect()
{
    return m_parts->link.resync();
}

Task<> AuthoritativeHokmController::handleAppResumed(bool longAbsence)
{
    return m_parts->link.handleAppResumed(longAbsence);
}

void AuthoritativeHokmController::signalConnectionLost()
{
    m_parts->link.signalLoss();
}

void AuthoritativeHokmController::acknowledgeConnectionRecovered()
{
    m_parts->link.acknowledgeRecovery();
}

void AuthoritativeHokmController::abandonAfterConnectionLost()
{
    m_parts->ending.giveUp();
}

void AuthoritativeHokmController::applyCompletedResult(qint64 coinDelta, bool won)
{
    m_parts->ending.applyCompletedResult(coinDelta, won);
}
