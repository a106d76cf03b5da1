/*
 * Owns what a test process shares, its virtual clock and its data folder, and puts the services
 * onto them.
 */
#include "support/test_environment.h"

#include "core/data/assets.h"
#include "core/data/preferences.h"
#include "core/process_wide.h"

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
    // Made on the first call and removed at the normal end of the process, so all callers in one
    // process share its contents.
    static const QTemporaryDir folder;
    return folder.path();
}

void installTestEnvironment()
{
    Clock::install(testClock());
    Assets::setFolder(testAssetFolder());
    Preferences::open(testDataFolder());
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    PrintTo(QString(bytes), out);
}
