#include "app/app_bootstrap.h"
#include "core/data/preferences.h"
#include "core/logging/app_logger.h"
#include "core/text/language.h"
#include "support/platform_doubles.h"
#include "support/test_environment.h"

TEST(StartUp, IsPendingUntilAfterTheFirstFrameAndOutlivesAFailingWindowAndWakeLock)
{
    installDouble<FakeWindow>().fails = true;
    installDouble<FakeWakeLock>().fails = true;
    Preferences::set(PreferenceKey<QString>{"app_locale"}, "en");
    QByteArray log;
    const auto listening = AppLogger::records().subscribe([&](const QByteArray& record) { log += record; });

    EXPECT_TRUE(AppBootstrap::localReady().isDone());
    AppBootstrap::start();
    EXPECT_FALSE(AppBootstrap::localReady().isDone());

    await(AppBootstrap::localReady());
    EXPECT_EQ(currentLanguage(), Language::en);
    EXPECT_TRUE(log.contains("no window manager"));
    EXPECT_TRUE(log.contains("no wake lock"));
}
