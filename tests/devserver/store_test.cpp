// The state file: one server's for its life, refused untouched when it is not one that this server can read, and never
// ahead of what the server answered, nor behind it.
#include "devserver/accounts/accounts.h"
#include "devserver/server.h"
#include "devserver/tables/tables.h"
#include "server/test_player.h"
#include "server/test_server.h"
#include "support/test_environment.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <csignal>
#include <sys/resource.h>

namespace {

using testing::HasSubstr;

// Both fields matter to the callers: the first is the file under test, and the options left out
// keep their defaults, so two servers built from the same path differ in nothing.
devserver::ServerOptions optionsFor(const QString& file)
{
    return {.stateFile = file, .clientKey = "k"};
}

// Runs the statements on a file as another program would, and lets go of it.
void runSql(const QString& file, const QStringList& statements)
{
    // Qt keeps connections in one registry for the whole process, and adding a name that is taken
    // replaces its connection. A fresh name keeps this one apart from the connection of a server.
    const auto name = QUuid::createUuid().toString();
    {
        // The inner block ends the lives of the query and the handle before the connection is
        // removed. Removed earlier, the connection would still be in use, and the file could stay
        // open while a server tries to take it.
        auto database = QSqlDatabase::addDatabase("QSQLITE", name);
        database.setDatabaseName(file);
        // A failed ASSERT leaves this function and not the test that called it, which is also why
        // the function has to return void.
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        for (const auto& statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

// What the server of the previous layout left: the documents, in the write-ahead mode, and no marks.
QStringList previousLayoutWith(const QString& accountJson)
{
    // The journal mode is recorded in the file, so a server that opens it later finds it in
    // write-ahead mode. The JSON goes between single quotes in the SQL and therefore must not
    // contain one; its double quotes are harmless.
    return {"PRAGMA journal_mode = WAL", "CREATE TABLE documents (name TEXT PRIMARY KEY, json TEXT NOT NULL)",
            "INSERT INTO documents VALUES ('account/a1', '" + accountJson + "')"};
}

// One way in which a file is unusable: `make` builds it from nothing at the given path, and
// `reason` is a piece of the message that the refusal must carry.
struct Unusable {
    const char* name;
    std::function<void(const QString& file)> make;
    const char* reason;
};

class StateFile : public testing::Test {
protected:
    // The folder holds nothing but the state file, so a listing of it shows whatever a server
    // leaves beside the file.
    const QString folder = testDataFolder() + "/state";
    const QString file = folder + "/state.sqlite";

    StateFile()
    {
        // The fixture is built anew for each test, so this also clears the side files of a run
        // that was cut short. The folder is made again because SQLite creates a missing file but
        // not a missing directory.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
};

TEST_F(StateFile, IsRefusedUntouchedWhenTheServerCannotReadIt)
{
    const std::vector<Unusable> unusable{
        {"another program's",
         [](const QString& file) {
             // A table named `documents` is not enough to pass for this server's file: here it
             // stands beside a foreign table and lacks the key and the constraint of the real
             // layout.
             runSql(file, {"CREATE TABLE users (id TEXT)", "CREATE TABLE documents (name TEXT, json TEXT)"});
         },
         "made by another program"},
        {"another program's, marked",
         [](const QString& file) {
             // The table here has the very layout that the server adopts elsewhere, so the foreign
             // application id alone has to cause the refusal.
             runSql(file,
                    {"PRAGMA application_id = 7",
                     "CREATE TABLE documents (name TEXT PRIMARY KEY, json TEXT "
                     "NOT NULL)"});
         },
         "made by another program"},
        {"a newer format",
         [](const QString& file) { runSql(file, previousLayoutWith(R"({"id":"a1"})") << "PRAGMA user_version = 99"); },
         "only a newer server reads"},
        {"random bytes",
         [](const QString& file) {
             // 12 bytes repeated 100 times make 1,200, without the header that an SQLite file
             // begins with, so the refusal cannot be put down to an empty file.
             QFile bytes(file);
             ASSERT_TRUE(bytes.open(QFile::WriteOnly));
             bytes.write(QByteArray::fromHex("8a3f00c1d27e9b4455aa01fe").repeated(100));
         },
         "not an SQLite database"},
        {"an account cut short",
         [](const QString& file) { runSql(file, previousLayoutWith(R"({"id":"a1","coins":50)")); },
         "account/a1, which cannot be read"},
        {"an account without its id", [](const QString& file) { runSql(file, previousLayoutWith(R"({"coins":50})")); },
         "which cannot be read: it has no id"},
        {"a balance stored as an object",
         [](const QString& file) { runSql(file, previousLayoutWith(R"({"id":"a1","coins":{"amount":50}})")); },
         "the account a1, which cannot be read: \"coins\" has the wrong type"},
    };
    for (const auto& [name, make, reason] : unusable) {
        SCOPED_TRACE(name);
        // Each case starts without a file; on one left by the case before, CREATE TABLE would fail
        // or the marks of two cases would mix.
        QFile::remove(file);
        make(file);
        // An adopted file loses the read rights of the group and of others. Granting them here
        // makes it visible if the server narrows them before it has decided to refuse.
        ASSERT_TRUE(
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        const auto bytes = [&] {
            QFile read(file);
            return read.open(QFile::ReadOnly) ? read.readAll() : QByteArray();
        };
        // Taken after the rights are set and before the server starts, so any later difference is
        // the server's doing.
        const auto before = bytes();
        const auto permissions = QFile::permissions(file);

        try {
            // The refusal has to come from the constructor. If it returns, the next line records
            // the failure and the checks below still run.
            devserver::Server server(optionsFor(file));
            ADD_FAILURE() << "adopted";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("cannot use the state file " + file.toStdString()));
            EXPECT_THAT(error.what(), HasSubstr(reason));
        }
        // By now the half-built server has been unwound, so this sees the file after its
        // connection is closed, including anything written on closing.
        EXPECT_EQ(bytes(), before);
        EXPECT_EQ(QFile::permissions(file), permissions);
        // Several of these files are in write-ahead mode, where even reading makes SQLite create a
        // log and an index beside the file. They must be gone again after the refusal.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"state.sqlite"}) << "no side file is left";
    }
}

TEST_F(StateFile, OfThePreviousLayoutIsAdoptedWithItsAccounts)
{
    runSql(file, previousLayoutWith(R"({"id":"a1","coins":1234,"handle":"ali","created_at":""})"));
    // Others may read the file at first, so that the check after the server's life has a right to
    // find removed.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    {
        // The block ends this server before the file is opened again, since a file is held by one
        // server at a time. The side files are checked inside it, while the connection that needs
        // them is open.
        devserver::Server server(optionsFor(file));
        ASSERT_NE(server.accounts().peek("a1"), nullptr);
        EXPECT_EQ(server.accounts().peek("a1")->coins, 1234);
        // They hold every document, the keys that sign the tokens among them.
        for (const auto* sideFile : {"-wal", "-shm"}) {
            ASSERT_TRUE(QFile::exists(file + sideFile)) << sideFile;
            // The mask keeps the read bits of the group and of others; none of them may be left.
            // The owner's bits are not looked at.
            EXPECT_EQ(QFile::permissions(file + sideFile) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions())
                << sideFile;
        }
    }
    EXPECT_EQ(QFile::permissions(file) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    // This opening takes another path than the first: the file now bears the server's marks and is
    // no longer recognised by its old layout.
    devserver::Server again(optionsFor(file));
    EXPECT_EQ(again.accounts().peek("a1")->coins, 1234) << "marked as its own, it opens again";
}

TEST_F(StateFile, IsHeldByOneServerForItsLife)
{
    {
        const devserver::Server first(optionsFor(file));
        try {
            // Both servers live in one process, so the file must be refused there too. A lock that
            // belongs to the process as a whole would let the second one in.
            const devserver::Server second(optionsFor(file));
            ADD_FAILURE() << "both hold the file";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(file.toStdString() + ": it is in use by another server"));
        }
    }
    EXPECT_NO_THROW(devserver::Server(optionsFor(file))) << "the file is free once its server has gone";
}

// A file size limit of the process, which a user may set without root, makes the file fail to grow as a full disk
// does: each transaction appends to the write-ahead log.
class FullDisk {
public:
    // The limit applies to every file that the process writes, so keep the object's scope down to
    // the requests that must fail. Its destructor lifts the limit even when an ASSERT leaves the
    // test early.
    FullDisk(const QString& file)
    {
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that SQLite can report. The destructor does not undo this.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        // The larger of the two sizes is the limit, so the larger file cannot grow: with a
        // database of 40,960 bytes and a log of 123,600, the limit is 123,600 and the next append
        // fails. A missing log counts as 0. The hard limit stays as it was, because a process
        // without privileges could not raise it again.
        const rlimit full{.rlim_cur = rlim_t(std::max(QFileInfo(file).size(), QFileInfo(file + "-wal").size())),
                          .rlim_max = m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }
    // With a copy, the first of the two to go would lift the limit while the other still stands
    // for a full disk.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_before{};
};

class Storing : public testing::Test {
protected:
    HttpResponse rpc(const QString& id, const QJsonObject& payload)
    {
        // With `unwrap` the payload is the body itself, not a JSON string that holds it. The call
        // goes to the core directly, so the test sees the status as well as the body.
        return server.core().handle({.method = "POST",
                                     .url = QUrl("/v2/rpc/" + id + "?unwrap"),
                                     .headers = {{"Authorization", "Bearer " + token}},
                                     .body = encodeJson(payload)});
    }

    HttpResponse signUp(const QString& device)
    {
        // The key is sent as the user name of Basic authentication with an empty password, hence
        // the colon before encoding. A new device id asks for a new account.
        return server.core().handle(
            {.method = "POST",
             .url = QUrl("/v2/account/authenticate/device"),
             .headers = {{"Authorization", "Basic " + (server.core().options().clientKey + ':').toUtf8().toBase64()}},
             .body = encodeJson(QJsonObject{{"id", device}})});
    }

    // An answer without a balance gives -1, so a refused call cannot pass for an empty wallet.
    qint64 coins() { return Json::parse(rpc("wallet_sync", {}).body).value()["balances"]["coins"].valueOr(-1); }

    QString file() { return server.core().options().stateFile; }

    // The order of these members matters: the player is built on the server, and the token is
    // taken from the player.
    TestServer server;
    TestPlayer ali{server, "ali"};
    QByteArray token = ali.token();
};

TEST_F(Storing, AChangeThatCannotBeStoredIsRefusedAndLeavesNoTrace)
{
    // The same key is sent three times in this test: refused on the full disk, then stored, then
    // repeated after the restart.
    const QJsonObject purchase{{"item_id", "vip-1"}, {"idempotency_key", "bought-once"}};
    const QJsonObject claim{{"kind", "daily"}};
    const auto start = coins();
    // A purchase under another key goes first. It shows that buying works and fixes the price, as
    // the difference between the two balances.
    ASSERT_EQ(rpc("shop_purchase", {{"item_id", "vip-1"}, {"idempotency_key", "answered"}}).status, 200);
    const auto afterAnswered = coins();
    ASSERT_LT(afterAnswered, start);
    const auto accounts = std::ranges::distance(server.core().accounts().all());
    {
        const FullDisk full(file());
        // All seven requests are sent, in this order, while the list is being built, and their
        // answers are checked afterwards. The limit holds for the whole loop.
        for (const auto& [name, response] :
             std::vector<std::pair<const char*, HttpResponse>>{{"purchase", rpc("shop_purchase", purchase)},
                                                               {"claim", rpc("free_reward_claim", claim)},
                                                               {"sign-up 1", signUp("new-device-1")},
                                                               {"sign-up 2", signUp("new-device-2")},
                                                               {"sign-up 3", signUp("new-device-3")},
                                                               {"sign-up 4", signUp("new-device-4")},
                                                               {"sign-up 5", signUp("new-device-5")}}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(response.status, 500);
            // A body that is not JSON becomes an empty value, so the checks below fail and name
            // the case.
            const auto body = Json::parse(response.body).value_or(Json());
            EXPECT_EQ(body["code"].valueOr(0), 13);
            EXPECT_THAT(body["message"].text().toStdString(), HasSubstr("could not be stored"));
        }
        EXPECT_EQ(coins(), afterAnswered) << "reads are answered, and nothing refused is kept in memory";
        EXPECT_EQ(std::ranges::distance(server.core().accounts().all()), accounts);
    }
    ASSERT_EQ(rpc("shop_purchase", purchase).status, 200) << "stored once space returns, its key unspent";
    const auto afterPurchase = coins();
    // The second purchase must cost what the first did. If 5,000 coins became 4,000, the price is
    // 1,000 and 3,000 must remain; 2,000 would mean that the refused attempt was charged after
    // all.
    EXPECT_EQ(afterPurchase, afterAnswered - (start - afterAnswered));
    ASSERT_EQ(rpc("free_reward_claim", claim).status, 200);
    const auto afterClaim = coins();
    EXPECT_EQ(afterClaim, afterPurchase + 500);

    // From here the answers rest on what the file holds, so a change that was answered but not
    // written would show as a different balance.
    server.restart();
    EXPECT_EQ(coins(), afterClaim);
    EXPECT_EQ(rpc("shop_purchase", purchase).status, 200);
    EXPECT_EQ(coins(), afterClaim) << "the key buys once";
    EXPECT_EQ(std::ranges::distance(server.core().accounts().all()), accounts) << "no refused sign-up was kept";
}

TEST_F(Storing, ASeatWhoseFeeCannotBeStoredIsNotKept)
{
    const QJsonObject beginner{{"level_id", "beginner"}};
    const auto start = coins();
    {
        // One request is enough here: taking the seat and paying its fee must fail together.
        const FullDisk full(file());
        ASSERT_EQ(rpc("matchmaking_queue", beginner).status, 500);
    }
    EXPECT_EQ(server.core().tables().of(ali.userId()), nullptr) << "no seat is held for a fee that was not taken";
    ASSERT_EQ(rpc("matchmaking_queue", beginner).status, 200);
    // A seat left over from the failed request could have let the second one succeed without a
    // charge; the lower balance rules that out.
    EXPECT_LT(coins(), start) << "the seat taken again is paid for";
}

TEST_F(Storing, AnUndoneRequestLeavesItsCodeAndTheSwitchesAsTheyWere)
{
    const QString phone = "09121234567";
    ASSERT_EQ(rpc("phone_otp_request", {{"phone", phone}}).status, 200);
    // The code is requested while there is still space, so the request that uses it is the one
    // that fails.
    const auto code = server.lastSmsCode();
    const auto latest = server.core().accounts().latestUserId;
    {
        const FullDisk full(file());
        // This would use up the code, and the sign-up after it would move `latestUserId`. Both are
        // changes in memory that must be taken back along with the failed write.
        ASSERT_EQ(rpc("phone_link", {{"phone", phone}, {"code", code}}).status, 500);
        ASSERT_EQ(signUp("new-device").status, 500);
    }
    EXPECT_EQ(server.core().accounts().latestUserId, latest) << "the switches mean no account that was undone";
    // The code from before the failure is sent again, with no new one requested in between.
    EXPECT_EQ(rpc("phone_link", {{"phone", phone}, {"code", code}}).status, 200) << "the code was not used up";
}

// Each error answer has the code and message that a client reads, and an `error` as the game server words that of its
// refuser: none outside a procedure's call, the message when the server refuses the call, {} when the procedure does,
// and so when what the procedure changed cannot be stored.
TEST_F(Storing, AnErrorAnswerTakesTheShapeOfWhoRefused)
{
    enum class Error { none, message, object };
    // Gives back the request unsent, so that the limit can be set first. The inner lambda copies
    // its arguments, because the references point to temporaries that are gone before it runs.
    const auto call = [&](const QString& id, const QJsonObject& payload, const QByteArray& bearer) {
        return [=, this] {
            // Without `unwrap` the body is a JSON string that holds the payload's JSON:
            // {"kind":"daily"} travels as "{\"kind\":\"daily\"}".
            return server.core().handle({.method = "POST",
                                         .url = QUrl("/v2/rpc/" + id),
                                         .headers = {{"Authorization", "Bearer " + bearer}},
                                         .body = encodeJson(QJsonValue(QString(encodeJson(payload))))});
        };
    };
    const auto signingUp = [&](const QString& device) { return [=, this] { return signUp(device); }; };
    struct Case {
        const char* name;
        std::function<HttpResponse()> send;
        // Also set for refusals that come before anything is stored: a bad token has to answer 401
        // on a full disk too, not 500.
        bool diskIsFull;
        int status, code;
        Error error;
    };
    for (const auto& [name, send, diskIsFull, status, code, error] : std::vector<Case>{
             {"the procedure refuses", call("ad_session_start", {{"kind", "none"}}, token), false, 400, 3,
              Error::object},
             {"what the procedure changed is not stored", call("free_reward_claim", {{"kind", "daily"}}, token), true,
              500, 13, Error::object},
             {"the server refuses the token", call("free_reward_claim", {{"kind", "daily"}}, token + 'x'), true, 401,
              16, Error::message},
             {"the server knows no such procedure", call("nothing", {}, token), true, 404, 5, Error::message},
             {"the sign-up is refused", signingUp("short"), false, 400, 3, Error::none},
             {"the sign-up is not stored", signingUp("new-device-1"), true, 500, 13, Error::none}}) {
        SCOPED_TRACE(name);
        // The limit ends when this lambda returns, after the request and before the checks, so
        // what the test itself writes is not held back by it.
        const auto response = [&] {
            std::optional<FullDisk> full;
            if (diskIsFull)
                full.emplace(file());
            return send();
        }();
        const auto body = Json::parse(response.body).value_or(Json());
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(body["code"].valueOr(0), code);
        EXPECT_FALSE(body["message"].text().isEmpty());
        switch (error) {
        case Error::none:
            EXPECT_TRUE(body["error"].isAbsent()) << response.body.toStdString();
            break;
        case Error::message:
            // The typed read compares equal only when `error` is a string, so an object or a
            // missing field fails here.
            EXPECT_EQ(body["error"].ifType<QString>(), body["message"].text()) << response.body.toStdString();
            break;
        case Error::object:
            EXPECT_EQ(body["error"].ifType<QJsonObject>(), QJsonObject()) << response.body.toStdString();
            break;
        }
    }
}

} // namespace
