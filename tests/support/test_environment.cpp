#include "support/test_environment.h"

#include "core/data/assets.h"
#include "core/data/preferences.h"
#include "core/process_wide.h"

#include <QGuiApplication>
#include <QTemporaryDir>

VirtualClock& testClock()
{
    return processWide<VirtualClock>();
}

QString testAssetFolder()
{
    return HOKM_ASSET_DIR;
}

QString testDataFolder()
{
    static const QTemporaryDir folder;
    return folder.path();
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    PrintTo(QString(bytes), out);
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("XDG_RUNTIME_DIR", testDataFolder().toLocal8Bit());
    const QGuiApplication application(argc, argv);

    Clock::install(testClock());
    Assets::setFolder(testAssetFolder());
    Preferences::open(testDataFolder());
    return RUN_ALL_TESTS();
}
