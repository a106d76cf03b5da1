// The files that the client reads at start: the server configuration and the preferences store. A damaged
// preferences file must be set aside whole, never overwritten, and the store must still work afterwards.
#include "core/data/preferences.h"
#include "core/logging/log_config.h"
#include "fuzz/fuzz_environment.h"
#include "services/backend/backend_config.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// qFatal ends the process, so the fuzzer keeps the input that broke the rule.
void check(bool holds, const char* what)
{
    if (!holds) {
        qFatal("%s", what);
    }
}

// Gives an empty array when no file was set aside or it cannot be opened, which then differs from
// any input that is not empty.
QByteArray setAsideContents(const QDir& folder)
{
    const auto aside = folder.entryList({"preferences.json.damaged-*"}, QDir::Files);
    if (aside.isEmpty())
        return {};
    QFile file(folder.filePath(aside.first()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void openPreferences(const QByteArray& contents)
{
    const QTemporaryDir scratch;
    const QDir folder(scratch.path());
    QFile file(folder.filePath("preferences.json"));
    check(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size(), "could not write the file");
    file.close();

    Preferences::open(folder.path());
    // JSON that parses but is no object, such as [1], counts as damaged too.
    const auto stored = Json::parse(contents);
    if (!stored || !stored->isObject())
        check(setAsideContents(folder) == contents, "a damaged file was not set aside whole");

    Preferences::write("fuzz_check", QJsonValue(7));
    Preferences::flush();
    Preferences::open(folder.path());
    check(Preferences::read("fuzz_check").ifType<int>() == 7, "the store lost a value after a damaged file");
    // Moves the store out of the scratch folder, which is deleted when `scratch` goes out of
    // scope.
    Preferences::open(testDataFolder());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (const auto json = jsonOf(data, size)) {
        (void)BackendConfig::fromJson(*json);
        // A JsonError is an accepted way to refuse a log configuration. The BackendConfig call
        // stands outside the try, so an exception from it ends the run.
        try {
            (void)LogConfig::fromJson(*json);
        } catch (const JsonError&) {
        }
    }
    openPreferences(bytesOf(data, size));
    return 0;
}
