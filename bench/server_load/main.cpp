// Puts a local game server under the load of many players over real loopback connections, and prints what it did:
//   hokm_server_load (--port N | --server BINARY) [--players 200] [--seconds 120] [--key TEXT]
// It exits 1 when the run fails, saying why, and 2 on a command line it cannot take.
#include "core/data/json.h"
#include "load_run.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// The key that the server takes by default: that of the configuration shipped beside it.
QByteArray shippedClientKey(const QString& serverFolder)
{
    QFile file(serverFolder + "/data/hostview_assets/config/backend.json");
    if (!file.open(QFile::ReadOnly))
        return {};
    return Json::parse(file.readAll()).value_or(Json())["nakamaServerKey"].text().toUtf8();
}

int numberOption(const QCommandLineParser& parser, const char* name, int least)
{
    bool isNumber = false;
    const int number = parser.value(name).toInt(&isNumber);
    if (!isNumber || number < least)
        throw std::runtime_error(std::string("--") + name + " takes a number from " + std::to_string(least));
    return number;
}

LoadOptions readCommandLine(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays many players against a local game server, and prints its figures.");
    parser.addHelpOption();
    parser.addOptions({
        {"port", "The loopback port of a running server.", "number"},
        {"server", "A server binary to start on a fresh state file and a free port, and stop at the end.", "file"},
        {"players", "How many play at once.", "number", "200"},
        {"seconds", "How long they play.", "number", "120"},
        {"key", "The client key; by default that shipped beside the server.", "text"},
    });
    parser.process(application);
    if (parser.isSet("port") == parser.isSet("server"))
        throw std::runtime_error("give either --port or --server");
    LoadOptions options{.serverBinary = parser.value("server"),
                        .players = numberOption(parser, "players", 1),
                        .length = std::chrono::seconds(numberOption(parser, "seconds", 1))};
    if (parser.isSet("port"))
        options.port = static_cast<quint16>(std::min(numberOption(parser, "port", 1), 65535));
    const auto serverFolder = options.serverBinary.isEmpty() ? QCoreApplication::applicationDirPath() + "/../dist"
                                                             : QFileInfo(options.serverBinary).absolutePath();
    options.clientKey = parser.isSet("key") ? parser.value("key").toUtf8() : shippedClientKey(serverFolder);
    if (options.clientKey.isEmpty())
        throw std::runtime_error("no client key beside the server; give one with --key");
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    try {
        const auto run = runLoad(readCommandLine(application));
        int status = 1;
        [](Task<bool> run, int& status) -> Task<> {
            status = co_await run ? 0 : 1;
            QCoreApplication::exit(status);
        }(run, status);
        QCoreApplication::exec();
        return status;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "hokm_server_load: %s\n", error.what());
        return 2;
    }
}
