#include "core/data/preferences.h"
#include "support/test_environment.h"

#include <QFile>

#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a signed-in player's store holds and must never lose: the keys of the device and the session.
const QStringList accountKeys{"nakama_device_id", "device_install_id", "nakama_session_token",
                              "nakama_session_refresh_token", "nakama_session_host"};
const PreferenceKey<int> generationKey{"generation"};

// The whole store as it is after `generation` writes. It is large, so that a write lasts long enough for kills to land
// inside it, and its size changes with each, so that a cut file cannot pass for a whole one.
QJsonObject storeAt(int generation)
{
    QJsonObject values;
    for (const auto& key : accountKeys)
        values.insert(key, key + ".of-the-player");
    values.insert(generationKey.name, generation);
    values.insert("history", QString(64 * 1024 + generation % 997, QChar('a' + generation % 26)));
    return values;
}

void writeStore(const QJsonObject& values)
{
    for (auto value = values.begin(); value != values.end(); ++value)
        Preferences::write(value.key(), value.value());
    Preferences::flush();
}

// In the child, until it is killed.
[[noreturn]] void writeForever(const QString& folder)
{
    Preferences::open(folder);
    for (int generation = Preferences::get(generationKey).value_or(0) + 1;; ++generation)
        writeStore(storeAt(generation));
}

} // namespace

// A player who kills the client while it saves must find, on the next start, what was there or what was being written,
// whole: never a cut file, which would be set aside together with the account.
TEST(PreferencesUnderKill, KeepTheOldOrTheNewStoreWholeAndTheAccountInIt)
{
    const QString folder = testDataFolder() + "/killed";
    const QString path = folder + "/preferences.json";
    Preferences::open(folder);
    writeStore(storeAt(0));

    std::mt19937 random(20'261'228);
    std::uniform_int_distribution<useconds_t> lifetime(200, 30'000);
    int generation = 0;
    for (int round = 0; round < 80; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            writeForever(folder);
        // Real time, not the virtual clock: the writer is another process.
        usleep(lifetime(random));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own in round " << round;

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "round " << round;
        const auto stored = Json::parse(file.readAll());
        ASSERT_TRUE(stored && stored->isObject()) << "a cut store in round " << round;
        const int found = (*stored)[generationKey.name].valueOr(-1);
        EXPECT_EQ(stored->raw().toObject(), storeAt(found)) << "round " << round;
        EXPECT_GE(found, generation) << "an older store came back in round " << round;
        EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                  QFile::Permissions());
        generation = found;
    }
    EXPECT_GT(generation, 0);

    Preferences::open(folder);
    for (const auto& key : accountKeys)
        EXPECT_EQ(Preferences::read(key).valueOr(QString()), key + ".of-the-player");
}
