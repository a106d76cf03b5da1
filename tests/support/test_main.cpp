// In a file of its own, so that a program with another main() can use the rest of the library.
#include "support/test_environment.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("XDG_RUNTIME_DIR", testDataFolder().toLocal8Bit());
    const QGuiApplication application(argc, argv);

    installTestEnvironment();
    return RUN_ALL_TESTS();
}
