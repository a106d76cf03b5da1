/*
 * Starts the local game server from the command line and runs it until the event loop ends.
 * Defaults come from the JSON configuration beside the program, so readCommandLine() loads it
 * before it declares the options; main() then builds the Server and the Front that listens for it.
 * A std::exception on the way is printed on stderr and gives exit code 1.
 */
#include "devserver/program/front.h"
#include "devserver/server.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>

namespace {

// A file that is missing or does not parse gives an empty Json and no error: the port then
// defaults to 7350 and the key must come from --key.
Json shippedBackendConfig()
{
    QFile file(QCoreApplication::applicationDirPath() + "/data/hostview_assets/config/backend.json");
    return file.open(QFile::ReadOnly) ? Json::parse(file.readAll()).value_or(Json()) : Json();
}

QString defaultStateFile()
{
    // SQLite creates a missing file but not a missing folder, so the folder is made here.
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    folder.mkpath(".");
    return folder.filePath("state.sqlite");
}

void printLine(const QString& line)
{
    std::puts(qUtf8Printable(line));
    // Into a pipe or a file stdout is buffered in blocks, so without the flush a reader could wait
    // long for the line with the address.
    std::fflush(stdout);
}

void readCommandLine(QCommandLineParser& parser)
{
    const auto config = shippedBackendConfig();
    const int port = config["profiles"]["lan"]["nakamaPort"].ifType<int>().value_or(7350);
    parser.setApplicationDescription("The local game server of Veltoran Hokm.");
    parser.addHelpOption();
    parser.addOptions({
        {"port", "The loopback port; 0 takes any free one.", "number", QString::number(port)},
        {"state", "The SQLite file that keeps the accounts.", "file"},
        {"seed", "Makes the shuffles repeatable.", "number", QString::number(QRandomGenerator::system()->generate())},
        {"key", "The key that clients must present.", "text", config["nakamaServerKey"].text()},
        {"control", "Opens the switches under /control/."},
    });
    // parse(), unlike process(), leaves a bad option to the caller, so it is reported through
    // main() like the other errors.
    if (!parser.parse(QCoreApplication::arguments()))
        throw std::runtime_error(parser.errorText().toStdString());
    if (!parser.positionalArguments().isEmpty())
        throw std::runtime_error("unexpected argument " + parser.positionalArguments().first().toStdString());
    // showHelp() ends the process; it comes before the key check so that --help works without a
    // key.
    if (parser.isSet("help"))
        parser.showHelp();
    if (parser.value("key").isEmpty())
        throw std::runtime_error("there is no client key in config/backend.json; give one with --key");
}

template <class Number>
Number numberOption(const QCommandLineParser& parser, const char* name)
{
    constexpr auto largest = std::numeric_limits<Number>::max();
    bool isNumber = false;
    const auto number = parser.value(name).toUInt(&isNumber);
    // toUInt() refuses empty text, letters and a minus sign; the range check keeps a port such as
    // 70000 from being cut to 4464 by the cast.
    if (!isNumber || number > largest)
        throw std::runtime_error(std::string("--") + name + " takes a number from 0 to " + std::to_string(largest));
    return static_cast<Number>(number);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt's GLib event loop, its default here, keeps the descriptors that it watches in a list sorted by number, so that
    // each connection accepted would cost a walk of every one held; Qt's own loop adds one at no such cost.
    qputenv("QT_NO_GLIB", "1");
    const QCoreApplication application(argc, argv);
    // A file size limit then fails a write of the state file, which the server refuses as it does a full disk,
    // rather than end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        QCommandLineParser parser;
        readCommandLine(parser);
        const auto port = numberOption<quint16>(parser, "port");
        const auto seed = numberOption<quint32>(parser, "seed");
        devserver::Server server({.stateFile = parser.isSet("state") ? parser.value("state") : defaultStateFile(),
                                  .clientKey = parser.value("key"),
                                  .sampleVideoFile = QCoreApplication::applicationDirPath() + "/data/sample_video.avi",
                                  .seed = seed,
                                  .control = parser.isSet("control"),
                                  .console = printLine});
        devserver::Front front(server);
        printLine("Listening on http://127.0.0.1:" + QString::number(front.start(port)));
        return QCoreApplication::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "hokm_devserver: %s\n", error.what());
        return 1;
    }
}
