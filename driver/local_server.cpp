/*
 * Starts the server on a free port, learns the port from the server's log, and then serves two
 * uses of it: switches sent over HTTP and client copies configured to reach it. The constructor
 * returns only once the port is known, so control() and copyClient() can rely on m_port. Both also
 * use m_key, which comes from the options or, failing that, from the release's own configuration.
 */
#include "driver/local_server.h"

#include "core/data/json.h"
#include "driver/driver_error.h"
#include "driver/files.h"
#include "driver/wall_clock.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>

namespace {

constexpr auto listenLimit = 30s;
constexpr auto controlLimit = 10s;

QString serverKeyOf(const QString& dist)
{
    const auto config = Json::parse(contents(dist + "/data/hostview_assets/config/backend.json"));
    const auto key = config ? (*config)["nakamaServerKey"].ifType<QString>() : std::nullopt;
    if (!key)
        throw DriverError("the release build's configuration names no client key");
    return *key;
}

void link(const QString& target, const QString& at)
{
    if (!QFile::link(target, at))
        throw DriverError("cannot link " + at);
}

} // namespace

// m_key is worked out from m_options, not from the parameter, which has been moved from by then;
// m_options must therefore stay declared before m_key.
LocalServer::LocalServer(Options options)
    : m_options(std::move(options))
    , m_key(m_options.key.isEmpty() ? serverKeyOf(m_options.dist) : m_options.key)
{
    const auto log = m_options.folder + "/server.log";
    // Port 0 lets the system choose a free one, which is why it has to be read back from the log.
    QStringList arguments{"--port",
                          "0",
                          "--control",
                          "--seed",
                          QString::number(m_options.seed),
                          "--state",
                          m_options.folder + "/state.sqlite"};
    if (!m_options.key.isEmpty())
        arguments << "--key" << m_options.key;
    m_process = ChildProcess::start(m_options.dist + "/hokm_devserver", {.arguments = arguments, .log = log});
    // Captures the digits after the colon: "Listening on host:4000" gives 4000.
    static const QRegularExpression listening("Listening.*:(\\d+)");
    const Deadline limit(listenLimit, m_process->pid());
    // A server that ends early stops the wait at once instead of using up the limit.
    while (!limit.passed() && m_process->running()) {
        if (const auto found = listening.match(QString::fromUtf8(contents(log))); found.hasMatch()) {
            m_port = found.captured(1).toInt();
            return;
        }
        pause(50ms);
    }
    throw DriverError("the server did not start:\n" + QString::fromUtf8(contents(log)));
}

// Blocks the caller in an event loop of its own until the answer or the time limit, so a
// QCoreApplication must exist.
std::optional<QByteArray> LocalServer::control(const QString& name, const QJsonObject& arguments) const
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QString("http://127.0.0.1:%1/control/%2").arg(m_port).arg(name)));
    // Basic authentication with the key as the user name and an empty password, hence the trailing
    // colon.
    request.setRawHeader("Authorization", "Basic " + (m_key + ':').toUtf8().toBase64());
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // Declared after the manager so that it is destroyed before it; the manager is the reply's
    // parent and would otherwise delete it a second time.
    std::unique_ptr<QNetworkReply> reply(
        network.post(request, QJsonDocument(arguments).toJson(QJsonDocument::Compact)));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(controlLimit, &loop, &QEventLoop::quit);
    loop.exec();
    // Not finished means that the timer ended the loop.
    if (!reply->isFinished() || reply->error() != QNetworkReply::NoError)
        return std::nullopt;
    return reply->readAll();
}

// The config folder is a real one, so that backend.json can differ from the release's while its
// neighbours are links. Neither QFile::copy nor QFile::link replaces an existing file, so the
// folder must not already hold a copy.
void LocalServer::copyClient(const QString& folder) const
{
    const auto& dist = m_options.dist;
    const auto assets = dist + "/data/hostview_assets";
    if (!QDir().mkpath(folder + "/data/hostview_assets/config"))
        throw DriverError("cannot make " + folder);
    if (!QFile::copy(dist + "/veltorane_hokm", folder + "/veltorane_hokm"))
        throw DriverError("cannot copy the client to " + folder);
    link(dist + "/lib", folder + "/lib");
    link(dist + "/data/app.so", folder + "/data/app.so");
    for (const auto* part : {"assets", "credits"})
        link(assets + '/' + part, folder + "/data/hostview_assets/" + part);
    link(assets + "/config/links.json", folder + "/data/hostview_assets/config/links.json");

    auto config = QJsonDocument::fromJson(contents(assets + "/config/backend.json")).object();
    auto profiles = config["profiles"].toObject();
    auto lan = profiles["lan"].toObject();
    lan["nakamaPort"] = m_port;
    // JSON objects are taken out by value, so each changed one has to be put back into its parent,
    // from the inside out.
    profiles["lan"] = lan;
    config["profiles"] = profiles;
    config["nakamaServerKey"] = m_key;
    QFile written(folder + "/data/hostview_assets/config/backend.json");
    if (!written.open(QIODevice::WriteOnly) || written.write(QJsonDocument(config).toJson()) < 0)
        throw DriverError("cannot write the copy's configuration");
}
