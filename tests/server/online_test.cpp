#include "server/online_test.h"

#include "services/auth/auth_repository.h"
#include "services/backend/backend_bootstrap.h"

void signInAsNewGuest()
{
    ASSERT_EQ(await(AuthRepository::signInAsGuest()), GuestSignInResult::success);
    ASSERT_TRUE(await(BackendBootstrap::completeAfterAuth()));
    // The first health check and the first push of the settings are not awaited.
    testClock().advance(1s);
}

QJsonObject jsonOf(const QByteArray& text)
{
    return Json::parse(text).value().required<QJsonObject>();
}
