// The client's services without a window: loopback_client <data folder> <stage>. It prints its whole log.
#include "core/data/assets.h"
#include "core/data/preferences.h"
#include "core/logging/app_logger.h"
#include "services/auth/auth_repository.h"
#include "services/backend/backend_bootstrap.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/onboarding/welcome_reward_service.h"
#include "services/profile/profile_repository.h"
#include "services/profile/user_profile_service.h"
#include "services/vip/vip_subscription_service.h"

#include <QCoreApplication>

namespace {

const QString playerName = "شیرین";
const UsernameCredentials credentials{"Shirin_7", "Tr1cky#pass"};

void require(bool holds, const char* what)
{
    if (!holds)
        throw std::runtime_error(what);
}

void requireSameAccount()
{
    require(UserProfileService::displayName().value() == playerName, "the name is kept");
    require(VipSubscriptionService::isActive(), "the welcome pack is kept");
}

Task<> signIn()
{
    require(!co_await BackendBootstrap::init() && BackendBootstrap::needsSignIn(), "a first run asks to sign in");
    require(co_await AuthRepository::signInAsGuest() == GuestSignInResult::success, "a guest signs in");
    require(co_await BackendBootstrap::completeAfterAuth(), "the guest is synchronised");
    require(co_await ProfileRepository::updateDisplayName(playerName) == DisplayNameUpdateResult::success, "a name");
    require(co_await WelcomeRewardService::claim(), "the welcome pack is claimed");

    const auto outcome = co_await NakamaWebsocketService::joinMatch("1fed9295-33a6-4a60-853e-5991068e1875.nakama");
    require(outcome == MatchJoinOutcome::matchUnavailable, "the socket carries a join and its refusal");
}

Task<> comeBack()
{
    require(co_await BackendBootstrap::init(), "the stored session is restored");
    requireSameAccount();
}

Task<> linkAndSignOut()
{
    co_await comeBack();
    require(co_await AuthRepository::linkUsername(credentials) == PhoneAuthResult::success, "a username is linked");
    co_await AuthRepository::signOut();
    require(UserProfileService::displayName().value().isEmpty(), "signing out forgets the player");
}

Task<> recover()
{
    require(!co_await BackendBootstrap::init() && BackendBootstrap::needsSignIn(), "the player stays signed out");
    require(co_await AuthRepository::recoverWithUsername({credentials.username, "Tr1cky#miss"})
                == PhoneAuthResult::wrongCredentials,
            "a wrong password is refused");
    require(co_await AuthRepository::recoverWithUsername(credentials) == PhoneAuthResult::success, "recovery");
    require(co_await BackendBootstrap::completeAfterAuth(), "the recovered account is synchronised");
    requireSameAccount();
}

Task<> run(QString stage)
{
    const std::map<QString, Task<> (*)()> stages{
        {"sign-in", signIn}, {"link-and-sign-out", linkAndSignOut}, {"recover", recover}, {"return", comeBack}};
    try {
        co_await stages.at(stage)();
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
    const auto log = AppLogger::records().subscribe([](const QByteArray& record) { std::puts(record); });
    Assets::setFolder(arguments.at(1));
    Preferences::open(arguments.at(1));
    Clock::post([&] { run(arguments.at(2)); });
    return QCoreApplication::exec();
}
