/*
 * Checks how JSON values are read and encoded, how preferences outlive a reopening of their store,
 * and which names resolve inside the asset folder. The JSON tests work on literals in memory. The
 * preference tests share one store behind static calls, so they open the test data folder again
 * before reading values back, which makes the file at storePath() the source of what they see.
 */
#include "core/data/assets.h"
#include "core/data/preferences.h"
#include "support/test_environment.h"

#include <QDir>

namespace {

const PreferenceKey<QString> nameKey{"name"};
const PreferenceKey<qint64> timeKey{"time"};
const PreferenceKey<QStringList> listKey{"list"};

QString storePath()
{
    return testDataFolder() + "/preferences.json";
}

} // namespace

TEST(Json, TellsAbsentNullAndWrongTypeApart)
{
    // Reading as int cuts towards zero, so -7.9 gives -7 and not -8, and 1e30 is held at the
    // largest int. The text "7" is not converted, although it is a digit.
    const auto json = Json::parse(R"({"null": null, "text": "7", "real": -7.9, "huge": 1e30})").value();

    EXPECT_TRUE(json["absent"].isAbsent() && json["null"].isNull() && json["text"]["deeper"].isAbsent());
    EXPECT_EQ(json["null"].valueOr(3), 3);
    EXPECT_THROW(json["null"].required<int>(), JsonError);
    EXPECT_THROW(json["text"].valueOr(3), JsonError);
    EXPECT_THROW(json["text"].items(), JsonError);
    EXPECT_EQ(json["text"].ifType<int>(), std::nullopt);
    EXPECT_EQ(json["real"].required<int>(), -7);
    EXPECT_EQ(json["huge"].required<int>(), std::numeric_limits<int>::max());
}

TEST(Json, ReadsAndWritesATopLevelString)
{
    EXPECT_EQ(encodeJson(R"({"a":1})"), R"("{\"a\":1}")");
    EXPECT_EQ(Json::parse(R"("{\"a\":1}")")->text(), R"({"a":1})");
    // Put between brackets, "" and "1, 2" would become valid arrays, so a parser that wraps its
    // input to admit top-level scalars must still refuse them.
    for (const char* malformed : {"", "1, 2", "{", "1],[2", "nul"})
        EXPECT_FALSE(Json::parse(malformed)) << malformed;
}

TEST(Json, EqualContentEncodesAlikeWhateverTheKeyOrder)
{
    const auto encoded = [](const char* text) { return encodeJson(Json::parse(text)->raw()); };
    EXPECT_EQ(encoded(R"({"b": {"y": 1, "x": 2}, "a": [1, 2]})"), encoded(R"({"a": [1, 2], "b": {"x": 2, "y": 1}})"));
    EXPECT_NE(encoded("[1, 2]"), encoded("[2, 1]"));
}

TEST(Preferences, SurviveARestartInAFileOfTheUsersOwn)
{
    Preferences::set(nameKey, "سارا");
    Preferences::set(timeKey, 1'774'094'400'123);
    Preferences::set(listKey, {"a", "b"});
    testClock().advance(0ms);
    EXPECT_EQ(QFile::permissions(storePath()) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    Preferences::open(testDataFolder());
    EXPECT_EQ(Preferences::get(nameKey), "سارا");
    EXPECT_EQ(Preferences::get(timeKey), 1'774'094'400'123);
    EXPECT_EQ(Preferences::get(listKey), QStringList({"a", "b"}));
    // The stored type counts as well as the name: a text asked for through a bool key gives
    // nothing.
    EXPECT_EQ(Preferences::get(PreferenceKey<bool>{nameKey.name}), std::nullopt);

    Preferences::clearExcept({timeKey.name, "never set"});
    EXPECT_EQ(Preferences::keys(), QStringList{timeKey.name});
}

TEST(Preferences, ADamagedFileIsSetAsideNotOverwritten)
{
    const QByteArray damaged = R"({"name": "cut sho)";
    QFile file(storePath());
    // The file object stays open, so without the flush the bytes could still sit in its buffer
    // when the store is opened below.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(damaged) > 0 && file.flush());

    Preferences::open(testDataFolder());
    EXPECT_TRUE(Preferences::keys().isEmpty());
    Preferences::set(nameKey, "new");
    Preferences::flush();

    const auto aside = QDir(testDataFolder()).entryInfoList({"*.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(aside[0].size(), damaged.size());
}

TEST(Assets, NeverLeaveTheAssetFolder)
{
    Assets::setFolder(testAssetFolder() + "/assets");
    EXPECT_TRUE(Assets::resolve("fonts"));
    // The second name starts inside the folder and leaves it only at its second "..", so looking
    // at how a name begins is not enough.
    for (const QString& name : QStringList{"../config/backend.json", "fonts/../../config/backend.json",
                                           "..\\config\\backend.json", "/etc/passwd", "C:/Windows", ""})
        EXPECT_FALSE(Assets::resolve(name)) << name.toStdString();
}
