// The client's services without a window: loopback_client <data folder> <stage> [shared file]. It prints its whole
// log.
#include "core/async/timer.h"
#include "core/async/waiting.h"
#include "core/data/assets.h"
#include "core/data/preferences.h"
#include "core/logging/app_logger.h"
#include "hokm/hokm_rules.h"
#include "services/auth/auth_repository.h"
#include "services/backend/backend_bootstrap.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/match/authoritative_hokm_controller.h"
#include "services/match/moves/trump_choice.h"
#include "services/onboarding/welcome_reward_service.h"
#include "services/profile/profile_repository.h"
#include "services/profile/user_profile_service.h"
#include "services/tables/casual_room_connection.h"
#include "services/tables/casual_table_entry.h"
#include "services/vip/vip_subscription_service.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// Written in Persian script, so the comparison in requireSameAccount() also fails if the letters
// are damaged on the way to the server and back.
const QString playerName = "شیرین";
// Shared by two stages: linkAndSignOut() ties these to the account, and recover() finds the
// account by them in a later run.
const UsernameCredentials credentials{"Shirin_7", "Tr1cky#pass"};

// Throws at the first check that does not hold. run() catches it, prints the words and ends the
// program with a failure, so the steps after it are not taken.
void require(bool holds, const char* what)
{
    if (!holds)
        throw std::runtime_error(what);
}

// Compares with what signIn() left in the account, so it holds only for a player who has been
// through that stage.
void requireSameAccount()
{
    require(UserProfileService::displayName().value() == playerName, "the name is kept");
    require(VipSubscriptionService::isActive(), "the welcome pack is kept");
}

// Needs a data folder without a stored session, since init() must first fail and ask for a
// sign-in. The name and the welcome pack set here are what the later stages look for.
Task<> signIn()
{
    require(!co_await BackendBootstrap::init() && BackendBootstrap::needsSignIn(), "a first run asks to sign in");
    require(co_await AuthRepository::signInAsGuest() == GuestSignInResult::success, "a guest signs in");
    require(co_await BackendBootstrap::completeAfterAuth(), "the guest is synchronised");
    require(co_await ProfileRepository::updateDisplayName(playerName) == DisplayNameUpdateResult::success, "a name");
    require(co_await WelcomeRewardService::claim(), "the welcome pack is claimed");

    const auto outcome = co_await NakamaWebsocketService::joinMatch("1fed9295-33a6-4a60-853e-5991068e1875.nakama");
    // The refusal is the passing result: it can come only once the request has gone out and the
    // answer has come back.
    require(outcome == MatchJoinOutcome::matchUnavailable, "the socket carries a join and its refusal");
}

// Runs on the data folder of an earlier sign-in and asks for no credentials.
Task<> comeBack()
{
    require(co_await BackendBootstrap::init(), "the stored session is restored");
    requireSameAccount();
}

Task<> linkAndSignOut()
{
    // The session is restored and checked first, so the username is linked to the same account.
    // The stage ends signed out, which is the state that recover() starts from.
    co_await comeBack();
    require(co_await AuthRepository::linkUsername(credentials) == PhoneAuthResult::success, "a username is linked");
    co_await AuthRepository::signOut();
    require(UserProfileService::displayName().value().isEmpty(), "signing out forgets the player");
}

Task<> recover()
{
    require(!co_await BackendBootstrap::init() && BackendBootstrap::needsSignIn(), "the player stays signed out");
    // The wrong password is tried first, so the recovery after it also shows that a refusal does
    // not bar the next attempt.
    require(co_await AuthRepository::recoverWithUsername({credentials.username, "Tr1cky#miss"})
                == PhoneAuthResult::wrongCredentials,
            "a wrong password is refused");
    require(co_await AuthRepository::recoverWithUsername(credentials) == PhoneAuthResult::success, "recovery");
    require(co_await BackendBootstrap::completeAfterAuth(), "the recovered account is synchronised");
    requireSameAccount();
}

// Where the host leaves the room code for the friend.
QString sharedFile;

// Looks every 100 ms and throws with `what` once the limit has passed. The condition is tested
// before the time, so one that already holds returns at once. It is taken by value, so the
// coroutine keeps its own copy while it is suspended.
Task<> waitFor(std::function<bool()> condition, const char* what, Milliseconds limit = 2min)
{
    for (const auto end = Clock::elapsed() + limit; !condition(); co_await sleepFor(100ms))
        require(Clock::elapsed() < end, what);
}

// A player who plays the first legal card at once and lets every animation end quickly.
class QuickPlayer : public Owner {
public:
    explicit QuickPlayer(const CasualRoomConnection& room)
        : m_match(HokmGameSession{.level = room.toTableSession().gameplayLevel(),
                                  .matchedSlots = room.matchedSlots().value_or(MatchingSlots()),
                                  .nakamaMatchId = room.matchId()})
    {
        // Watching begins before startMatch(), so that the first change is not missed. Moves are
        // made from the timer 150 ms later, not from within the controller's own notice of a
        // change.
        watch(m_match.changed(), [this] { m_step.start(150ms, [this] { step(); }); });
        m_match.startMatch();
    }

    const HokmGameState& state() const { return m_match.state(); }

private:
    // First reports as ended whatever animation the state is waiting on, then does at most one
    // thing: choose the trump or play a card.
    void step()
    {
        const auto& state = m_match.state();
        if (state.table.trickCollectAnimating())
            m_match.motionEnded(MotionKind::trickCollect);
        if (state.phase == HokmPhase::handWinCelebrate)
            m_match.motionEnded(MotionKind::handWinCelebrate);
        if (state.phase == HokmPhase::handScoreCollect)
            m_match.motionEnded(MotionKind::handScoreCollect);
        if (state.phase == HokmPhase::roundTricksCollect)
            m_match.motionEnded(MotionKind::roundTricksCollect);
        if (m_match.trump().isOpen())
            m_match.trump().choose(CardSuit::hearts);
        else if (const auto cards = HokmRules::validPlays(state.handAt(HokmSeat::you), state.rules.currentTrick);
                 state.canHumanPlay() && !cards.isEmpty())
            m_match.playCard(cards.first());
    }

    AuthoritativeHokmController m_match;
    // Declared after the match and so destroyed before it, since the timer's callback uses the
    // match.
    Timer m_step;
};

Task<> signInWithVip()
{
    // The answer is not required here, unlike in signIn(); the checks begin with the guest's
    // sign-in.
    co_await BackendBootstrap::init();
    require(co_await AuthRepository::signInAsGuest() == GuestSignInResult::success, "a guest signs in");
    require(co_await BackendBootstrap::completeAfterAuth(), "the guest is synchronised");
    // The claim is awaited first, and VIP is looked up only if it succeeded.
    require(co_await WelcomeRewardService::claim() && VipSubscriptionService::isActive(), "the pack brings VIP");
}

// The room hands the match over once the host has started it, and the match is played to its end.
Task<> playOut(std::shared_ptr<CasualRoomConnection> room)
{
    co_await waitFor([room] { return room->isStarted(); }, "the table starts");
    room->detachForPlay();
    co_await sleepFor(3s);
    // Made only once the table has started, as the constructor reads the level, the slots and the
    // match id from the room.
    const QuickPlayer player(*room);
    // A whole match needs far longer than the usual two minutes.
    co_await waitFor([&player] { return player.state().phase == HokmPhase::gameEnd; }, "the match ends", 30min);
    std::printf("match finished, won %d\n", player.state().rules.matchHumanWon == true);
}

Task<> hostFriendlyTable()
{
    co_await signInWithVip();
    // Three seats: the host, the friend who comes by the code, and one left for a bot.
    const auto args = co_await CasualTableEntry::create(PeriodTableDraft{.maxPlayers = 3, .handCount = 3});
    require(bool(args), "the friendly table is made");
    const auto room = args->connection;
    QFile code(sharedFile);
    require(code.open(QIODevice::WriteOnly) && code.write(args->session.tableNumber.toUtf8()) > 0, "the code is told");
    // Closing writes out what is buffered, so the friend's program can read the code while this
    // one waits.
    code.close();
    // At least two and not exactly two, as the bot may already be seated when the count is next
    // read.
    co_await waitFor([room] { return room->toTableSession().occupiedCount() >= 2; }, "the friend comes by the code");
    co_await waitFor([room] { return room->toTableSession().isFull(); }, "a bot takes the last seat");
    room->startGame();
    co_await playOut(room);
}

Task<> joinFriendlyTable()
{
    co_await signInWithVip();
    QFile code(sharedFile);
    // The host's file exists, still empty, from the moment it is opened, so its size is tested
    // too.
    co_await waitFor([&code] { return code.exists() && code.size() > 0; }, "the host tells the code");
    require(code.open(QIODevice::ReadOnly), "the code can be read");
    const auto args = co_await CasualTableEntry::join(CasualTableKind::friendly, code.readAll());
    require(args && !args->session.isHost, "the friend sits down by the code");
    co_await playOut(args->connection);
}

// The stage is taken by value because the posted call that starts this coroutine returns long
// before it ends.
Task<> run(QString stage)
{
    const std::map<QString, Task<> (*)()> stages{
        {"sign-in", signIn},  {"link-and-sign-out", linkAndSignOut},      {"recover", recover},
        {"return", comeBack}, {"host-friendly-table", hostFriendlyTable}, {"join-friendly-table", joinFriendlyTable}};
    try {
        // at() throws for a stage that is not in the map. Being inside the try, that ends as a
        // printed failure like the others.
        co_await stages.at(stage)();
        // Written out before leaving, as the next stage is another run that reads the same folder.
        Preferences::flush();
        QCoreApplication::exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        std::printf("failed: %s\n", error.what());
        QCoreApplication::exit(EXIT_FAILURE);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const auto arguments = QCoreApplication::arguments();
    // Subscribed before the folder and the preferences are opened, so that what they log is
    // printed as well.
    const auto log = AppLogger::records().subscribe([](const QByteArray& record) { std::puts(record); });
    Assets::setFolder(arguments.at(1));
    Preferences::open(arguments.at(1));
    // Unlike at(), value() allows a missing argument and gives an empty string; only the two
    // friendly-table stages use the file.
    sharedFile = arguments.value(3);
    // Posted so that the stage starts within the event loop, since QCoreApplication::exit() has no
    // effect before exec() runs. The captured references stay valid, as main() does not return
    // until the loop ends.
    Clock::post([&] { run(arguments.at(2)); });
    return QCoreApplication::exec();
}
