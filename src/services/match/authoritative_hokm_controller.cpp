/*
 * Builds the parts of one match, wires them together and forwards the play screen's calls to them.
 * What arrives on the channel goes through dispatch() by op code: views to the table and then the
 * queue, chat and gifts to their own parts, refusals to onRefusal(), the end to the ending. The
 * player's cards and the ends of animations come in through the public methods and go to the
 * presenters. The parts share one MatchTable, which also answers most of the screen's questions
 * about what to show.
 */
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

// The table has shown the shake, which is not to start again when it is drawn anew.
void endShake(MatchTable& table, bool HokmTrumpEffects::* shake)
{
    // A second report of the same shake finds the flag already down and does not change the table
    // again.
    if (table.state().table.trumpEffects.*shake)
        table.change([shake](HokmGameState& state) { state.table.trumpEffects.*shake = false; });
}

} // namespace

// Each part knows only those above it.
struct AuthoritativeHokmController::Parts : Owner {
    const HokmGameSession session;
    const MatchOptions options;

    // Members are constructed in the order of declaration, whatever the initializer list says, and
    // destroyed in reverse. Each part is handed only parts declared before it, so moving one above
    // something it uses would pass on an object that does not exist yet.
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
        // Subscribed in the body, when all the parts exist, so that no message can reach a part
        // that is not yet built.
        watch(channel.received(), [this](const MatchData& message) { dispatch(message); });
        // The ending is given the presenter, not the other way round, so the news that the finish
        // has been shown travels back as an event.
        watch(presenter.finishShown(), [this] { ending.closeRecord(); });
    }

    void dispatch(const MatchData& message)
    {
        // There is no default: an op code without a case here has no effect. The body of
        // matchEnded is passed on as it came, whereas the other cases first ask for an object.
        switch (message.opCode) {
        case MatchOpcode::playerView:
            return onView(objectIn(message));
        case MatchOpcode::tableChat:
            return chat.apply(objectIn(message));
        case MatchOpcode::gift:
            return gifts.apply(objectIn(message));
        case MatchOpcode::matchError:
            return onRefusal(MatchRefusal::read(objectIn(message)["error"].text()));
        case MatchOpcode::matchEnded:
            ending.applyMatchEnded(message.body());
        }
    }

    void onView(const Json& json)
    {
        try {
            auto view = PlayerView::fromJson(json);
            // Where the option is set, a view without players is neither heard nor queued; it goes
            // to the ending as a match that is gone.
            if (options.exitIfRosterBlank && view.rosterIsBlank())
                return ending.reportGone();
            // Must come before the enqueue, which moves the view away and leaves nothing
            // dependable to hear.
            table.hear(view);
            queue.enqueue(std::move(view));
        } catch (const JsonError& error) {
            // A view that cannot be read is logged and dropped, and the subscription stays in
            // place for the next message.
            AppLogger::error("present failed", channel.logContext(), error.what());
        }
    }

    // Whatever the match refused, it was not an unlock of the chat that still waits.
    void onRefusal(const MatchRefusal& refusal)
    {
        AppLogger::warn("server match error", channel.logContext(), refusal.code);
        chat.refuseUnlock();
        // The two checks are independent: one refusal can both settle a gift and start a wallet
        // sync.
        if (refusal.gift)
            gifts.applyRefusal(*refusal.gift);
        if (refusal.wantsFunds)
            WalletSyncService::syncAndApply();
    }
};

AuthoritativeHokmController::AuthoritativeHokmController(HokmGameSession session, MatchOptions options)
    : m_parts(std::make_unique<Parts>(std::move(session), options))
{
}

AuthoritativeHokmController::~AuthoritativeHokmController()
{
    // Runs while all the parts are still alive. They are destroyed only after this body, the link
    // first and the channel and table near the last.
    m_parts->ending.dispose();
}

Task<> AuthoritativeHokmController::startMatch()
{
    // Hands back the link's own task and awaits nothing here. The session comes from the parts,
    // since the constructor moved it there.
    return m_parts->link.start(m_parts->session);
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
    return m_parts->table.leaveClosing();
}

const QList<CasualDisconnectWait>& AuthoritativeHokmController::disconnectWaits() const
{
    return m_parts->table.disconnectWaits();
}

MatchConnectionStatus AuthoritativeHokmController::connectionStatus() const
{
    return m_parts->table.connectionStatus();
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

void AuthoritativeHokmController::motionEnded(MotionKind kind)
{
    auto& parts = *m_parts;
    // The collections and the celebration let the waiting presenter go on, so a screen that failed
    // to report one would hold up the presentation. The shakes only lower a flag. Without a
    // default, a compiler can warn of a kind that has no case.
    switch (kind) {
    case MotionKind::trickCollect:
        return parts.tricks.completeCollect();
    case MotionKind::handWinCelebrate:
        return parts.handEnd.completeCelebration();
    case MotionKind::handScoreCollect:
        return parts.handEnd.completeScoreCollect();
    case MotionKind::roundTricksCollect:
        return parts.handEnd.completePileCollect();
    case MotionKind::trumpShake:
        // The pointer to member tells endShake() which flag to lower, so one helper serves both
        // shakes.
        return endShake(parts.table, &HokmTrumpEffects::triggerTrumpShake);
    case MotionKind::tableShake:
        return endShake(parts.table, &HokmTrumpEffects::triggerTableShake);
    case MotionKind::handSort:
    case MotionKind::deal:
    case MotionKind::slamCollect:
    case MotionKind::play:
        // The match times these itself.
        return;
    }
}

// This reference, like those from the accessors below, points into the controller's parts and must
// not be kept beyond the controller's life.
TrumpChoice& AuthoritativeHokmController::trump()
{
    return m_parts->trump;
}

TableChat& AuthoritativeHokmController::chat()
{
    return m_parts->chat;
}

TableGifts& AuthoritativeHokmController::gifts()
{
    return m_parts->gifts;
}

LinkWatch& AuthoritativeHokmController::link()
{
    return m_parts->link;
}

MatchEnding& AuthoritativeHokmController::ending()
{
    return m_parts->ending;
}
