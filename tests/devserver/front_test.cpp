// The server's front on real loopback sockets, held to each of its budgets by a small hostile peer, while a bystander
// on a new connection is still answered.
#include "core/data/json.h"
#include "devserver/program/front.h"
#include "devserver/server.h"
#include "devserver/tables/table.h"
#include "devserver/tables/tables.h"
#include "devserver/wire/realtime.h"
#include "hostview/processor_times/processor_times.h"
#include "support/test_environment.h"

#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using devserver::FrontLimits;

constexpr auto patience = 5s;
const QByteArray key = "Basic " + QByteArray("k:").toBase64();
const QByteArray healthcheck = "GET /healthcheck HTTP/1.1\r\nHost: h\r\n\r\n";
// A chunked body and one of a given length, so that every part of a request is cut somewhere.
const QByteArray pipelined = healthcheck
    + "POST /v2/account/authenticate/device HTTP/1.1\r\nHost: h\r\nAuthorization: " + key
    + "\r\nContent-Length: 25\r\n\r\n{\"id\":\"device-aaaa-0001\"}"
      "POST /healthcheck HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n{\r\n1;x=y\r\n}\r\n0\r\n\r\n"
    + healthcheck;

// Runs the event loop turn after turn as the server's own does, looking at the condition after each: QTest's wait
// sleeps 10 ms after every turn, which a front that takes a crowd a few connections a turn would spend idle.
bool waitFor(const std::function<bool()>& condition, Milliseconds within = patience)
{
    QDeadlineTimer deadline(within);
    // Wakes the loop now and then to look again at what changes outside this thread.
    QTimer look;
    look.start(5ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

qint64 residentBytes()
{
    QFile status("/proc/self/status");
    status.open(QFile::ReadOnly);
    for (const auto& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.simplified().split(' ')[1].toLongLong() * 1024;
    }
    return 0;
}

// A client frame, masked by the zero key so that its payload stands as written.
QByteArray clientFrame(int opcode, const QByteArray& payload, bool isFinal = true, qint64 announced = -1)
{
    const auto length = announced < 0 ? payload.size() : announced;
    QByteArray frame(1, char((isFinal ? 0x80 : 0) | opcode));
    if (length < 126) {
        frame.append(char(0x80 | length));
    } else if (length < 65'536) {
        frame.append(char(0x80 | 126)).append(char(length >> 8)).append(char(length & 0xff));
    } else {
        frame.append(char(0x80 | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            frame.append(char((length >> shift) & 0xff));
    }
    return frame.append(4, '\0') + payload;
}

// A socket's handshake as a client words it, which a row may word otherwise.
QByteArray handshakeOf(const QByteArray& token)
{
    return "GET /ws?token=" + token
        + " HTTP/1.1\r\nHost: h\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
          "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

bool hasHead(const QByteArray& received)
{
    return received.contains("\r\n\r\n");
}

// The server behind its front, and the peers that speak to it.
class Loopback {
public:
    explicit Loopback(FrontLimits limits)
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        video.open();
        video.write(QByteArray(4 << 20, 'v'));
        video.flush();
        server = std::make_unique<devserver::Server>(
            devserver::ServerOptions{.clientKey = "k", .sampleVideoFile = video.fileName()});
        front = std::make_unique<devserver::Front>(*server, limits);
        port = front->start(0);
    }

    std::unique_ptr<QTcpSocket> connectPeer(Milliseconds within = patience)
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost("127.0.0.1", port);
        EXPECT_TRUE(socket->waitForConnected(int(within.count())));
        return socket;
    }

    // Sends and gives what came back once `enough` holds of it, or the connection closed.
    QByteArray exchange(QTcpSocket& socket, const QByteArray& bytes,
                        const std::function<bool(const QByteArray&)>& enough, Milliseconds within = patience)
    {
        socket.write(bytes);
        QByteArray received;
        waitFor(
            [&] {
                received += socket.readAll();
                return enough(received) || socket.state() != QAbstractSocket::ConnectedState;
            },
            within);
        return received + socket.readAll();
    }

    bool closes(QTcpSocket& socket, Milliseconds within)
    {
        return waitFor(
            [&] {
                socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState;
            },
            within);
    }

    // A new connection's /healthcheck, in the time it took.
    std::optional<Milliseconds> bystander(Milliseconds within = patience)
    {
        QElapsedTimer took;
        took.start();
        const auto peer = connectPeer(within);
        const auto reply =
            exchange(*peer, healthcheck, [](const QByteArray& received) { return received.endsWith("{}"); }, within);
        if (!reply.startsWith("HTTP/1.1 200 OK"))
            return std::nullopt;
        return Milliseconds(took.elapsed());
    }

    QByteArray token(const QString& device = "device-aaaa-0002")
    {
        const auto session = server->handle({.method = "POST",
                                             .url = QUrl("/v2/account/authenticate/device"),
                                             .headers = {{"Authorization", key}},
                                             .body = encodeJson(QJsonObject{{"id", device}})});
        return Json::parse(session.body).value()["token"].text().toUtf8();
    }

    // Called past the front, as the peers' own requests are not what is tried.
    Json rpc(const QByteArray& token, const QString& id, const QJsonObject& payload)
    {
        const auto reply = server->handle({.method = "POST",
                                           .url = QUrl("/v2/rpc/" + id),
                                           .headers = {{"Authorization", "Bearer " + token}},
                                           .body = encodeJson(QString(encodeJson(payload)))});
        return Json::parse(Json::parse(reply.body).value()["payload"].text().toUtf8()).value();
    }

    int online() { return server->realtime().onlineCount(); }
    // The phase of the hand that the table plays, or "lobby" before its first deal.
    QString phaseOf(const QString& matchId)
    {
        const auto* table =
            server->tables().findIf([&](const devserver::Table& own) { return own.room().id == matchId; });
        if (!table || !table->hasStarted())
            return "lobby";
        const auto& seat = table->room().seats[table->room().people().front()];
        return Json(table->viewFor(seat.userId))["state"]["phase"].text();
    }

    // A socket of the account, spoken to in frames.
    std::unique_ptr<QTcpSocket> openSocket(const QByteArray& token)
    {
        auto socket = connectPeer();
        const auto handshake = exchange(*socket, handshakeOf(token), hasHead);
        EXPECT_TRUE(handshake.startsWith("HTTP/1.1 101")) << handshake.left(40).toStdString();
        return socket;
    }

    quint16 port = 0;

private:
    QTemporaryFile video;
    std::unique_ptr<devserver::Server> server;
    std::unique_ptr<devserver::Front> front;
};

// Where a whole table is when every person at it drops at once, and whether each says goodbye first.
struct TableDrop {
    QString level;
    QString phase;
    enum class Farewell { closeFrame, none } farewell;
};

// Every person at a ranked table drops at once, while one of them watches from a second socket of the same account:
// the server lives on and tells the watcher who left.
void dropWholeTable(Loopback& test, const TableDrop& drop)
{
    const int people = drop.level == "unrivaled" ? 3 : 4;
    std::vector<QByteArray> tokens;
    QString matchId;
    for (int person = 0; person < people; ++person) {
        tokens.push_back(test.token(QString("device-table-%1").arg(person, 4, 10, QChar('0'))));
        matchId = test.rpc(tokens.back(), "matchmaking_queue", {{"level_id", drop.level}})["match_id"].text();
    }
    const auto join = clientFrame(0x1, R"({"cid":"join","match_join":{"match_id":")" + matchId.toUtf8() + "\"}}");
    const auto joins = [&](QTcpSocket& socket) {
        const auto reply = test.exchange(
            socket, join, [](const QByteArray& received) { return received.contains(R"("cid":"join")"); });
        EXPECT_TRUE(reply.contains(R"("match":)")) << reply.toStdString();
    };
    std::vector<std::unique_ptr<QTcpSocket>> table;
    for (const auto& token : tokens) {
        table.push_back(test.openSocket(token));
        joins(*table.back());
    }
    const auto watcher = test.openSocket(tokens.back());
    joins(*watcher);
    // The server's own clock is virtual: it is moved on while the sockets are served.
    ASSERT_TRUE(waitFor([&] {
        testClock().advance(250ms);
        for (const auto& socket : table)
            socket->readAll();
        return test.phaseOf(matchId) == drop.phase;
    })) << "the table is at "
        << test.phaseOf(matchId).toStdString();

    watcher->readAll();
    for (const auto& socket : table) {
        if (drop.farewell == TableDrop::Farewell::closeFrame)
            socket->write(clientFrame(0x8, QByteArray("\x03\xe8", 2)));
        socket->flush();
        socket->abort();
    }
    QByteArray heard;
    EXPECT_TRUE(waitFor([&] {
        heard += watcher->readAll();
        return heard.count(R"("leaves")") == people - 1;
    })) << heard.toStdString();
    EXPECT_EQ(watcher->state(), QAbstractSocket::ConnectedState);
}

// Peers in a process of their own, so that their ends of the connections are not counted against the server's
// descriptors: each connects, sends its bytes and reads nothing, until the crowd is destroyed.
class Crowd {
public:
    // Whether the server is served while the crowd connects, or finds it all waiting to be accepted.
    enum class Meanwhile { serve, wait };

    Crowd(quint16 port, const std::vector<QByteArray>& sends, Meanwhile meanwhile = Meanwhile::serve)
    {
        int ready[2];
        EXPECT_EQ(pipe2(ready, O_NONBLOCK), 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        m_child = fork();
        if (m_child == 0) {
            // Only system calls from here on: the child of a process with threads may take no lock.
            for (int descriptor = 3; descriptor < 1024; ++descriptor) {
                if (descriptor != ready[1])
                    ::close(descriptor);
            }
            for (const auto& bytes : sends) {
                const int peer = socket(AF_INET, SOCK_STREAM, 0);
                if (connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
                    || write(peer, bytes.data(), bytes.size()) != bytes.size())
                    _exit(1);
            }
            (void)!write(ready[1], "r", 1);
            while (true)
                pause();
        }
        ::close(ready[1]);
        char byte = 0;
        if (meanwhile == Meanwhile::serve) {
            m_isThere = waitFor([&] { return read(ready[0], &byte, 1) == 1; }, 20s);
            EXPECT_TRUE(m_isThere) << "the crowd is not all there";
        } else {
            pollfd readable{.fd = ready[0], .events = POLLIN};
            m_isThere = poll(&readable, 1, 10'000) == 1 && read(ready[0], &byte, 1) == 1;
            EXPECT_TRUE(m_isThere) << "the crowd does not fit in what the listener holds unaccepted";
        }
        ::close(ready[0]);
    }

    bool isThere() const { return m_isThere; }

    ~Crowd()
    {
        kill(m_child, SIGKILL);
        waitpid(m_child, nullptr, 0);
    }

private:
    pid_t m_child = 0;
    bool m_isThere = false;
};

// What the kernel tells of this thread since it started: the time it ran, and the time it waited for a processor,
// which the machine and not the program decides.
struct ThreadTimes {
    Milliseconds running;
    Milliseconds queued;
};

ThreadTimes threadTimes()
{
    const auto times = readThreadTimes();
    if (!times)
        return {};
    return {std::chrono::duration_cast<Milliseconds>(times->running),
            std::chrono::duration_cast<Milliseconds>(times->queued)};
}

std::chrono::microseconds processorTime()
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return std::chrono::microseconds(qint64(used.tv_sec) * 1'000'000 + used.tv_nsec / 1000);
}

// Handshakes all sent at once from a process of their own, each on a connection opened without waiting: one is
// resolved once a status line comes back or its connection ends, and then closed.
class HandshakeFlood {
public:
    struct Outcome {
        int answered = 0;
        int cut = 0;
        Milliseconds took{};
    };

    HandshakeFlood(quint16 port, int count, const QByteArray& handshake, Milliseconds within)
    {
        int result[2];
        EXPECT_EQ(pipe2(result, O_NONBLOCK), 0);
        m_result = result[0];
        // Made before the fork: the child of a process with threads may take no lock, and so allocate nothing.
        std::vector<pollfd> peers(count);
        std::vector<char> hasSent(count, 0);
        QByteArray received(64, '\0');
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // Another machine's, so that the bystander is not among its connections.
        const sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK + 1)}};
        m_child = fork();
        if (m_child != 0) {
            ::close(result[1]);
            return;
        }
        const auto now = [] {
            timespec time{};
            clock_gettime(CLOCK_MONOTONIC, &time);
            return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1'000'000;
        };
        const auto start = now();
        for (auto& peer : peers) {
            peer = {.fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0), .events = POLLOUT};
            if (peer.fd < 0 || bind(peer.fd, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0)
                _exit(1);
            (void)!connect(peer.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        }
        Outcome outcome;
        const auto resolve = [&](pollfd& peer, int& as) {
            ++as;
            ::close(peer.fd);
            peer.fd = -1;
        };
        while (outcome.answered + outcome.cut < count && now() - start < within.count()) {
            poll(peers.data(), peers.size(), 100);
            for (std::size_t index = 0; index < peers.size(); ++index) {
                auto& peer = peers[index];
                if (peer.fd < 0 || peer.revents == 0)
                    continue;
                if (!hasSent[index] && (peer.revents & POLLOUT)) {
                    if (write(peer.fd, handshake.data(), handshake.size()) != handshake.size())
                        resolve(peer, outcome.cut);
                    hasSent[index] = 1;
                    peer.events = POLLIN;
                } else if (peer.revents & (POLLIN | POLLERR | POLLHUP)) {
                    const auto got = read(peer.fd, received.data(), received.size());
                    if (got >= 9 && std::memcmp(received.data(), "HTTP/1.1 ", 9) == 0)
                        resolve(peer, outcome.answered);
                    else if (got >= 0 || errno != EAGAIN)
                        resolve(peer, outcome.cut);
                }
            }
        }
        outcome.took = Milliseconds(now() - start);
        (void)!write(result[1], &outcome, sizeof outcome);
        _exit(0);
    }

    ~HandshakeFlood()
    {
        kill(m_child, SIGKILL);
        waitpid(m_child, nullptr, 0);
        ::close(m_result);
    }

    // Once the flood is all resolved, or its time is up.
    std::optional<Outcome> outcome()
    {
        Outcome outcome;
        if (read(m_result, &outcome, sizeof outcome) != sizeof outcome)
            return std::nullopt;
        return outcome;
    }

private:
    pid_t m_child = 0;
    int m_result = -1;
};

// A few newcomers beside the crowd: each is answered, if only with 503, and no video is missing.
void expectNewcomersAnswered(Loopback& test)
{
    for (const auto& request : {healthcheck, QByteArray("GET /media/sample_video.avi HTTP/1.1\r\nHost: h\r\n\r\n")}) {
        for (int newcomer = 0; newcomer < 4; ++newcomer) {
            QElapsedTimer took;
            took.start();
            const auto peer = test.connectPeer();
            const auto reply =
                test.exchange(*peer, request, [](const QByteArray& received) { return received.contains("\r\n\r\n"); });
            EXPECT_TRUE(reply.startsWith("HTTP/1.1 200 OK") || reply.startsWith("HTTP/1.1 503"))
                << request.left(30).toStdString() << ": " << reply.left(60).toStdString();
            EXPECT_LT(took.elapsed(), 1000) << "waited";
        }
    }
}

struct HostilePeer {
    std::string name;
    // The budget that holds the peer, made small enough for a test.
    FrontLimits limits;
    // Does what the peer does, beside the bystander, and checks that the budget held.
    void (*act)(Loopback&);
    // The process's limit of descriptors while the server runs, and the crowd's, where the row sets one.
    rlim_t descriptorLimit = 0;
};

// Sockets close in a moment, and connections within their deadline and a second more.
constexpr auto soon = 2s;
// Within what the system holds unaccepted for a listener (4096 by default), so that a sound front drops none.
constexpr int floodOfHandshakes = 3000;

const std::vector<HostilePeer> hostilePeers{
    {"SlowHead",
     {.headDeadline = 1s},
     [](Loopback& test) {
         const auto peer = test.connectPeer();
         QElapsedTimer took;
         took.start();
         for (const char one : QByteArray("GET /healthcheck HTTP/1.1\r\nX-Slow: aaaaaaaaaaaaaaaaaaaaaaaa")) {
             peer->write(&one, 1);
             if (test.closes(*peer, 100ms))
                 break;
         }
         EXPECT_TRUE(test.closes(*peer, soon));
         EXPECT_LT(took.elapsed(), 1000 + 2000);
     }},
    {"SilentAndHalfAHead",
     {.headDeadline = 1s},
     [](Loopback& test) {
         const auto silent = test.connectPeer();
         const auto half = test.connectPeer();
         half->write("GET /healthcheck HTTP/1.1\r\nHo");
         EXPECT_TRUE(test.bystander());
         EXPECT_TRUE(test.closes(*silent, 1s + soon));
         EXPECT_TRUE(test.closes(*half, soon));
     }},
    {"SilenceThenAByte",
     {.headDeadline = 2s},
     [](Loopback& test) {
         const auto peer = test.connectPeer();
         EXPECT_FALSE(test.closes(*peer, 1500ms));
         peer->write("G");
         EXPECT_TRUE(test.closes(*peer, 1200ms)) << "the first byte did not start the time again";
     }},
    {"BodyThatNeverEnds",
     {.bodyDeadline = 1s},
     [](Loopback& test) {
         const auto peer = test.connectPeer();
         peer->write("PUT /v2/account HTTP/1.1\r\nHost: h\r\nContent-Length: 100\r\n\r\n{\"display");
         EXPECT_TRUE(test.closes(*peer, 1s + soon));
     }},
    {"KeptAliveAndIdle",
     {.idleTimeout = 1s},
     [](Loopback& test) {
         const auto peer = test.connectPeer();
         const auto reply =
             test.exchange(*peer, healthcheck, [](const QByteArray& received) { return received.endsWith("{}"); });
         EXPECT_TRUE(reply.startsWith("HTTP/1.1 200 OK"));
         EXPECT_FALSE(test.closes(*peer, 500ms)) << "kept alive for a moment";
         EXPECT_TRUE(test.closes(*peer, soon));
     }},
    {"UnreadReplies",
     {.replyDeadline = 1s},
     [](Loopback& test) {
         const auto before = residentBytes();
         const auto peer = test.connectPeer();
         peer->setReadBufferSize(64 * 1024);
         // Each asks for the whole video, 1.6 GiB in all.
         QByteArray requests;
         for (int request = 0; request < 400; ++request)
             requests += "GET /media/sample_video.avi HTTP/1.1\r\nHost: h\r\n\r\n";
         peer->write(requests);
         EXPECT_TRUE(test.bystander());
         // The peer reads nothing, so it learns of the close by writing.
         EXPECT_TRUE(waitFor(
             [&] {
                 peer->write("\r\n");
                 return peer->state() != QAbstractSocket::ConnectedState;
             },
             1s + soon));
         EXPECT_LT(residentBytes() - before, 50 << 20);
     }},
    {"ReaderOfAFewBytesNowAndThen",
     {.replyDeadline = 1s},
     [](Loopback& test) {
         const auto peer = test.connectPeer();
         peer->setReadBufferSize(16 * 1024);
         // Far more than the system's buffers hold, so that the replies go only as the peer reads.
         peer->write(QByteArray("GET /media/sample_video.avi HTTP/1.1\r\nHost: h\r\n\r\n").repeated(20));
         qint64 received = 0;
         for (int piece = 0; piece < 20; ++piece) {
             QTest::qWait(100);
             received += peer->read(16 * 1024).size();
         }
         // What the system's buffers held is still to come before the peer can learn of the cut.
         peer->setReadBufferSize(0);
         EXPECT_TRUE(waitFor(
             [&] {
                 received += peer->readAll().size();
                 return peer->state() != QAbstractSocket::ConnectedState;
             },
             soon))
             << "each piece it took did not start the time again";
         EXPECT_LT(received, 20 * (4 << 20));
     }},
    {"HeadRequestsPipelined",
     {},
     [](Loopback& test) {
         // Each reply is its head alone, so that the one after it is read where it starts.
         const auto peer = test.connectPeer();
         const auto replies = test.exchange(
             *peer,
             "HEAD /healthcheck HTTP/1.1\r\nHost: h\r\n\r\nHEAD /media/sample_video.avi HTTP/1.1\r\nHost: h\r\n\r\n"
                 + healthcheck,
             [](const QByteArray& received) { return received.endsWith("{}"); });
         EXPECT_EQ(replies.count("HTTP/1.1 200 OK"), 3);
         EXPECT_TRUE(replies.contains("Content-Length: " + QByteArray::number(4 << 20) + "\r\n\r\nHTTP/1.1 200 OK"));
         EXPECT_EQ(replies.size() - replies.lastIndexOf("\r\n\r\n"), 6) << "only the GET has a body";
         EXPECT_EQ(replies.count("{}"), 1);
     }},
    {"HugeMessage",
     {},
     [](Loopback& test) {
         const auto socket = test.openSocket(test.token());
         const auto closing =
             test.exchange(*socket, clientFrame(0x1, QByteArray(64 * 1024, 'x'), true, qint64(1) << 30),
                           [](const QByteArray& received) { return received.contains('\x88'); });
         EXPECT_EQ(closing.mid(closing.indexOf('\x88') + 2, 2).toHex(), "03f1") << "1009";
         EXPECT_TRUE(test.closes(*socket, soon));
     }},
    {"MessageInTinyFragments",
     {},
     [](Loopback& test) {
         const auto socket = test.openSocket(test.token());
         QByteArray fragments = clientFrame(0x1, QByteArray(16, 'x'), false);
         for (int fragment = 1; fragment < 65'536; ++fragment)
             fragments += clientFrame(0x0, QByteArray(16, 'x'), false);
         const auto closing =
             test.exchange(*socket, fragments, [](const QByteArray& received) { return received.contains('\x88'); });
         EXPECT_EQ(closing.mid(closing.indexOf('\x88') + 2, 2).toHex(), "03f1") << "1009";
         EXPECT_TRUE(test.closes(*socket, soon));
     }},
    {"Flood",
     {.messages = {50, 50ms}},
     [](Loopback& test) {
         const auto socket = test.openSocket(test.token());
         QByteArray pings;
         for (int ping = 0; ping < 1000; ++ping)
             pings += clientFrame(0x1, R"({"cid":"1","ping":{}})");
         const auto answers = test.exchange(*socket, pings, [](const QByteArray&) { return false; });
         EXPECT_LE(answers.count("pong"), 50);
         EXPECT_TRUE(answers.endsWith(QByteArray("\x88\x00", 2))) << "closed as a bad message is";
     }},
    {"UnreadMessages",
     {.messages = {100'000, 50ms}, .longestClosing = 1s},
     [](Loopback& test) {
         const auto socket = test.openSocket(test.token());
         socket->setReadBufferSize(1);
         // Each pong carries the ping's long cid back.
         const auto ping = clientFrame(0x1, R"({"cid":")" + QByteArray(3000, 'c') + R"(","ping":{}})");
         for (int round = 0; round < 2000; ++round)
             socket->write(ping);
         EXPECT_TRUE(test.bystander());
         // The peer reads nothing, so it learns of the close by writing.
         EXPECT_TRUE(waitFor([&] {
             socket->write(ping);
             return socket->state() != QAbstractSocket::ConnectedState;
         }));
     }},
    {"PingsAndEmptyFragments",
     {.messages = {50, 50ms}},
     [](Loopback& test) {
         // Qt answers the pings and takes the fragments without a message: each frame is counted all the same.
         for (const auto& frames : {QByteArray(clientFrame(0x9, QByteArray(125, 'p')).repeated(1000)),
                                    clientFrame(0x1, {}, false) + clientFrame(0x0, {}, false).repeated(10'000)}) {
             const auto socket = test.openSocket(test.token());
             socket->write(frames);
             EXPECT_TRUE(test.closes(*socket, soon));
         }
     }},
    {"UnreadPongs",
     {.messages = {1'000'000, 50ms}, .mostUnsentSocketBytes = 64 * 1024, .longestClosing = 1s},
     [](Loopback& test) {
         const auto before = residentBytes();
         const auto socket = test.openSocket(test.token());
         socket->setReadBufferSize(1);
         const auto pings = clientFrame(0x9, QByteArray(125, 'p')).repeated(1000);
         // The peer reads nothing, so it learns of the close by writing.
         EXPECT_TRUE(waitFor([&] {
             socket->write(pings);
             return socket->state() != QAbstractSocket::ConnectedState;
         }));
         EXPECT_LT(residentBytes() - before, 50 << 20);
     }},
    {"PipelinedCutAnywhere",
     {},
     [](Loopback& test) {
         // A few connections at a time, each cut at its own place, within what the listener holds unaccepted.
         constexpr qsizetype together = 32;
         for (qsizetype first = 1; first < pipelined.size(); first += together) {
             const auto cuts = std::views::iota(first, std::min(first + together, pipelined.size()));
             std::map<qsizetype, std::unique_ptr<QTcpSocket>> peers;
             for (const auto cut : cuts) {
                 peers[cut] = test.connectPeer();
                 peers[cut]->write(pipelined.left(cut));
             }
             // The server reads each first part on its own.
             QTest::qWait(20);
             std::map<qsizetype, QByteArray> replies;
             for (const auto cut : cuts)
                 peers[cut]->write(pipelined.mid(cut));
             waitFor([&] {
                 return std::ranges::all_of(cuts, [&](qsizetype cut) {
                     auto& received = replies[cut] += peers[cut]->readAll();
                     return received.count("HTTP/1.1 ") == 4 && received.endsWith("{}");
                 });
             });
             for (const auto cut : cuts) {
                 const auto& received = replies[cut];
                 ASSERT_EQ(received.count("HTTP/1.1 200 OK"), 4) << "cut at " << cut << ": " << received.toStdString();
                 const auto second = received.indexOf("HTTP/1.1", 1), third = received.indexOf("HTTP/1.1", second + 1);
                 const auto token = received.indexOf("\"token\"");
                 ASSERT_TRUE(second < token && token < third) << "cut at " << cut << ": the sign-in is answered second";
             }
         }
     }},
    {"ManySocketsOfOneAccount",
     {.socketsPerAccount = 3},
     [](Loopback& test) {
         const auto token = test.token();
         std::vector<std::unique_ptr<QTcpSocket>> sockets;
         for (int socket = 0; socket < 10; ++socket)
             sockets.push_back(test.openSocket(token));
         for (int socket = 0; socket < 7; ++socket)
             EXPECT_TRUE(test.closes(*sockets[socket], soon)) << "the oldest give way";
         for (int socket = 7; socket < 10; ++socket)
             EXPECT_EQ(sockets[socket]->state(), QAbstractSocket::ConnectedState);
     }},
    {"ManyConnectionsOfOnePeer",
     {.connectionsPerAddress = 20},
     [](Loopback& test) {
         std::vector<std::unique_ptr<QTcpSocket>> crowd;
         for (int peer = 0; peer < 40; ++peer)
             crowd.push_back(test.connectPeer());
         EXPECT_TRUE(test.bystander());
         QTest::qWait(200);
         const auto open = std::ranges::count_if(crowd, [](const auto& peer) {
             peer->readAll();
             return peer->state() == QAbstractSocket::ConnectedState;
         });
         EXPECT_LE(open, 20);
         EXPECT_EQ(crowd.back()->state(), QAbstractSocket::ConnectedState) << "the newest stay, the longest silent go";
     }},
    // A crowd of silent connections from the bystander's own address, all come behind a request on its way: the
    // crowd makes room among itself, and the request is answered, not cut.
    {"SilentCrowdBehindARequest",
     {.connectionsPerAddress = 20},
     [](Loopback& test) {
         const sockaddr_in address{
             .sin_family = AF_INET, .sin_port = htons(test.port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
         const auto connectNow = [&] {
             const int peer = ::socket(AF_INET, SOCK_STREAM, 0);
             EXPECT_EQ(::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             return peer;
         };
         // All of them wait to be accepted before the server takes a turn.
         const int asker = connectNow();
         ASSERT_EQ(::write(asker, healthcheck.data(), healthcheck.size()), healthcheck.size());
         std::vector<int> crowd;
         for (int peer = 0; peer < 40; ++peer)
             crowd.push_back(connectNow());
         QByteArray received(64, '\0');
         qsizetype got = -1;
         waitFor([&] {
             got = ::recv(asker, received.data(), received.size(), MSG_DONTWAIT);
             return got >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
         });
         EXPECT_TRUE(got > 0 && received.startsWith("HTTP/1.1 200 OK")) << "the request that came first is cut";
         for (const int peer : crowd)
             ::close(peer);
         ::close(asker);
     }},
    {"ManyConnectionsMidBody",
     {.connectionsPerAddress = 20},
     [](Loopback& test) {
         std::vector<std::unique_ptr<QTcpSocket>> crowd;
         for (int peer = 0; peer < 40; ++peer) {
             crowd.push_back(test.connectPeer());
             crowd.back()->write("PUT /v2/account HTTP/1.1\r\nHost: h\r\nContent-Length: 100\r\n\r\n{");
             crowd.back()->flush();
         }
         // Each body has begun before the bystander comes.
         QTest::qWait(200);
         EXPECT_TRUE(test.bystander());
     }},
    {"SocketsBesideTheConnectionsCap",
     {.connectionsPerAddress = 4},
     [](Loopback& test) {
         const auto token = test.token();
         std::vector<std::unique_ptr<QTcpSocket>> sockets;
         for (int socket = 0; socket < 6; ++socket)
             sockets.push_back(test.openSocket(token));
         EXPECT_TRUE(test.bystander());
         for (const auto& socket : sockets)
             EXPECT_EQ(socket->state(), QAbstractSocket::ConnectedState) << "held to the account's cap only";
     }},
    {"WholeTableLeavesTheLobbyWithCloseFrames",
     {},
     [](Loopback& test) {
         dropWholeTable(test, {.level = "beginner", .phase = "lobby", .farewell = TableDrop::Farewell::closeFrame});
     }},
    {"WholeTableLeavesTheLobbyCut",
     {},
     [](Loopback& test) {
         dropWholeTable(test, {.level = "unrivaled", .phase = "lobby", .farewell = TableDrop::Farewell::none});
     }},
    {"WholeTableLeavesTheDealWithCloseFrames",
     {},
     [](Loopback& test) {
         dropWholeTable(test,
                        {.level = "unrivaled", .phase = "opening_deal", .farewell = TableDrop::Farewell::closeFrame});
     }},
    {"WholeTableLeavesTheDealCut",
     {},
     [](Loopback& test) {
         dropWholeTable(test, {.level = "beginner", .phase = "opening_deal", .farewell = TableDrop::Farewell::none});
     }},
    {"WholeTableLeavesThePlayWithCloseFrames",
     {},
     [](Loopback& test) {
         dropWholeTable(test, {.level = "beginner", .phase = "playing", .farewell = TableDrop::Farewell::closeFrame});
     }},
    {"WholeTableLeavesThePlayCut",
     {},
     [](Loopback& test) {
         dropWholeTable(test, {.level = "unrivaled", .phase = "playing", .farewell = TableDrop::Farewell::none});
     }},
    {"UnreadVideosUnderADescriptorLimit",
     {},
     [](Loopback& test) {
         const Crowd crowd(test.port,
                           std::vector(190, QByteArray("GET /media/sample_video.avi HTTP/1.1\r\nHost: h\r\n\r\n")));
         expectNewcomersAnswered(test);
     },
     256},
    {"GuestsWithManySocketsUnderADescriptorLimit",
     {},
     [](Loopback& test) {
         std::vector<QByteArray> upgrades;
         for (int guest = 0; guest < 26; ++guest) {
             const auto token = test.token(QString("device-guest-%1").arg(guest, 4, 10, QChar('0')));
             for (int socket = 0; socket < 8; ++socket)
                 upgrades.push_back(
                     "GET /ws?token=" + token
                     + " HTTP/1.1\r\nHost: h\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                       "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
         }
         {
             const Crowd crowd(test.port, upgrades);
             // Until every handshake that was let in is through, so that the newcomers find the sockets there.
             for (int online = -1; online != test.online();) {
                 online = test.online();
                 QTest::qWait(200);
             }
             expectNewcomersAnswered(test);
         }
         // Their descriptors come back as the server hears of the ends.
         EXPECT_TRUE(waitFor([&] { return test.online() == 0; }));
     },
     256},
    // Descriptors held beside the count, here all of them, stop the listener for want of one: it starts again.
    {"ListenerOutOfDescriptors",
     {.acceptRetry = 500ms},
     [](Loopback& test) {
         // The peer's own descriptor is taken first, and it connects with no Qt in between, which would want more.
         const int peer = ::socket(AF_INET, SOCK_STREAM, 0);
         ASSERT_GE(peer, 0);
         std::vector<int> held;
         for (int descriptor; (descriptor = ::open("/dev/null", O_RDONLY)) >= 0;)
             held.push_back(descriptor);
         const sockaddr_in address{
             .sin_family = AF_INET, .sin_port = htons(test.port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
         const bool sent = ::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
             && ::write(peer, healthcheck.data(), healthcheck.size()) == healthcheck.size();
         // Less than the retry, so that the server runs short only of a descriptor for the peer.
         QTest::qWait(200);
         for (const int descriptor : held)
             ::close(descriptor);
         ASSERT_TRUE(sent);
         QByteArray received(64, '\0');
         EXPECT_TRUE(waitFor([&] { return ::recv(peer, received.data(), received.size(), MSG_DONTWAIT) > 0; }));
         EXPECT_TRUE(received.startsWith("HTTP/1.1 200 OK")) << "the peer that came while there was none is answered";
         ::close(peer);
     },
     256},
    // One account's handshakes, all at once and far more than a listener holds unaccepted by default: each is taken
    // as it comes, at a cost that does not grow with those held, so that none is dropped by the system to be tried
    // again a second or more later. A bystander is answered throughout, judged by the time it waited while the
    // server's thread neither ran nor waited for a processor, and by the share of the server's work for the flood that
    // it waited behind: a front whose listener drops connections keeps it waiting for the system to try again, idle,
    // and one that reads the crowd's handshakes all at once keeps it waiting behind them, in that thread's processor
    // time, which a slow or busy machine stretches for the flood as much as for the bystander.
    {"HandshakeFloodOfOneAccount",
     {.connectionsPerAddress = floodOfHandshakes},
     [](Loopback& test) {
         constexpr int handshakes = floodOfHandshakes;
         const auto before = threadTimes();
         HandshakeFlood flood(test.port, handshakes, handshakeOf(test.token()), 40s);
         std::optional<HandshakeFlood::Outcome> outcome;
         Milliseconds longestIdle{};
         // The server's work that the bystander waited behind, which a busy machine does not stretch.
         Milliseconds longestBehind{};
         int unanswered = 0;
         while (!(outcome = flood.outcome())) {
             const auto start = threadTimes();
             QElapsedTimer took;
             took.start();
             // One that is not answered counts at its whole wait. A busy machine may stretch a wait a long way.
             unanswered += test.bystander(30s) ? 0 : 1;
             const auto end = threadTimes();
             longestIdle =
                 std::max(longestIdle,
                          Milliseconds(took.elapsed()) - (end.running - start.running) - (end.queued - start.queued));
             longestBehind = std::max(longestBehind, end.running - start.running);
         }
         EXPECT_EQ(outcome->answered, handshakes) << outcome->cut << " cut";
         const auto queued = threadTimes().queued - before.queued;
         EXPECT_LT(outcome->took - queued, 20s) << "to answer them all, less " << queued.count() << " ms queued";
         EXPECT_EQ(unanswered, 0) << "bystanders";
         EXPECT_LT(longestIdle, 250ms) << "the bystander's longest wait while the server was idle";
         // Behind a crowd that connected at once, a bystander waits while the system hands over the connections before
         // its own, but not behind the crowd's handshakes, which the front reads a few at a time.
         const auto work = threadTimes().running - before.running;
         EXPECT_LT(longestBehind * 5, work) << "the bystander waited behind " << longestBehind.count()
                                            << " ms of the server's work, of " << work.count() << " ms for the flood";
     },
     floodOfHandshakes + 2000},
    {"OtherMethodsOnAPurchase",
     {},
     [](Loopback& test) {
         const auto token = test.token();
         // A key of each method's own, so that each would buy again if it ran.
         const auto payloadOf = [](const QByteArray& method) {
             return R"({"item_id":"vip-1","idempotency_key":")" + method + "\"}";
         };
         const auto purchase = [&](const QByteArray& method, const QByteArray& query,
                                   const std::function<bool(const QByteArray&)>& enough) {
             const auto body = payloadOf(method);
             const auto peer = test.connectPeer();
             return test.exchange(*peer,
                                  method + " /v2/rpc/shop_purchase?" + query
                                      + " HTTP/1.1\r\nHost: h\r\nAuthorization: Bearer " + token
                                      + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body,
                                  enough);
         };
         const auto hasBody = [](const QByteArray& received) { return received.endsWith("}"); };
         const auto head = purchase("HEAD", "unwrap", hasHead);
         EXPECT_TRUE(head.startsWith("HTTP/1.1 501 Not Implemented")) << head.toStdString();
         EXPECT_TRUE(head.endsWith("\r\n\r\n")) << "its head alone";
         for (const QByteArray method : {"PUT", "DELETE", "PATCH"}) {
             SCOPED_TRACE(method.toStdString());
             const auto reply = purchase(method, "unwrap", hasBody);
             EXPECT_TRUE(reply.startsWith("HTTP/1.1 501 Not Implemented")) << reply.toStdString();
             EXPECT_TRUE(reply.endsWith(R"({"code":12,"message":"Method Not Allowed"})"));
         }
         // A GET carries its payload in the query, as a string.
         const auto got = purchase("GET", "payload=" + QUrl::toPercentEncoding(payloadOf("GET")), hasBody);
         EXPECT_TRUE(got.contains(R"(\"coins\":4250)")) << "bought once, by the GET: " << got.toStdString();
         const auto posted = purchase("POST", "unwrap", hasBody);
         EXPECT_TRUE(posted.contains(R"("coins":3500)")) << "and once more, by the POST: " << posted.toStdString();
     }},
    {"ExpectingToContinue",
     {.bodyDeadline = 1s},
     [](Loopback& test) {
         const QByteArray head = "POST /v2/account/authenticate/device HTTP/1.1\r\nHost: h\r\nAuthorization: " + key
             + "\r\nExpect: 100-continue\r\nContent-Length: 25\r\n\r\n";
         const QByteArray goOn = "HTTP/1.1 100 Continue\r\n\r\n";
         const auto asksBody = [&](const QByteArray& received) { return received.endsWith(goOn); };
         // Alone, and behind a request whose reply goes first.
         for (const auto& before : {QByteArray(), healthcheck}) {
             const auto peer = test.connectPeer();
             QElapsedTimer took;
             took.start();
             const auto interim = test.exchange(*peer, before + head, asksBody);
             EXPECT_TRUE(interim.endsWith(goOn)) << interim.toStdString();
             EXPECT_LT(took.elapsed(), 500);
             EXPECT_EQ(interim.startsWith("HTTP/1.1 200 OK"), !before.isEmpty()) << "in the order asked";
             const auto reply = test.exchange(*peer, R"({"id":"device-aaaa-0001"})",
                                              [](const QByteArray& received) { return received.endsWith("}"); });
             EXPECT_TRUE(reply.startsWith("HTTP/1.1 200 OK") && reply.contains("\"token\"")) << reply.toStdString();
         }
         // Refused from its head alone: the final status at once, in place of the 100.
         const auto refused = test.connectPeer();
         const auto refusal = test.exchange(*refused, QByteArray(head).replace("Length: 25", "Length: 300000"),
                                            [](const QByteArray& received) { return received.endsWith("}"); });
         EXPECT_TRUE(refusal.startsWith("HTTP/1.1 400 Bad Request")) << refusal.toStdString();
         // The body's deadline still runs once it has been asked for.
         const auto silent = test.connectPeer();
         EXPECT_TRUE(test.exchange(*silent, head, asksBody).endsWith(goOn));
         EXPECT_TRUE(test.closes(*silent, 1s + soon));
     }},
    {"ClosingWithRequestsBehind",
     {},
     [](Loopback& test) {
         // A reply longer than the system's buffers, with requests behind it that are still unread when it has all
         // been written: a close then would be a reset, which takes the rest of the reply with it.
         const auto peer = test.connectPeer();
         peer->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 16 * 1024);
         const auto replies =
             test.exchange(*peer,
                           "GET /media/sample_video.avi HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n"
                               + healthcheck.repeated(20000),
                           [](const QByteArray&) { return false; });
         EXPECT_TRUE(replies.startsWith("HTTP/1.1 200 OK"));
         EXPECT_EQ(replies.size() - replies.indexOf("\r\n\r\n") - 4, 4 << 20)
             << "the whole video, and nothing after it";
     }},
    {"HandshakesAmiss",
     {},
     [](Loopback& test) {
         const auto token = test.token();
         const QByteArray key = "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n",
                          version = "Sec-WebSocket-Version: 13\r\n";
         struct Case {
             const char* what;
             QByteArray from, to, statusLine;
         };
         for (const auto& [what, from, to, statusLine] : std::vector<Case>{
                  {"a key of 3 bytes", key, "Sec-WebSocket-Key: YWJj\r\n", "HTTP/1.1 400"},
                  {"a key of 16 bytes that is no base64", key, "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ!!\r\n",
                   "HTTP/1.1 400"},
                  {"a key of 24 characters that is 18 bytes", key, "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAAAA\r\n",
                   "HTTP/1.1 400"},
                  {"no key", key, "", "HTTP/1.1 400"},
                  {"two keys", key, key + key, "HTTP/1.1 400"},
                  {"no version", version, "", "HTTP/1.1 400"},
                  {"another version", version, "Sec-WebSocket-Version: 8\r\n", "HTTP/1.1 426"},
                  {"a POST", "GET /ws", "POST /ws", "HTTP/1.1 400"},
                  {"the older version, answered as a request", "HTTP/1.1", "HTTP/1.0", "HTTP/1.1 404"},
                  {"tokens among others", "Connection: Upgrade", "Connection: keep-alive, Upgrade", "HTTP/1.1 101"},
              }) {
             SCOPED_TRACE(what);
             const auto peer = test.connectPeer();
             const auto reply = test.exchange(*peer, handshakeOf(token).replace(from, to), hasHead);
             EXPECT_TRUE(reply.startsWith(statusLine)) << reply.toStdString();
             if (statusLine == "HTTP/1.1 426")
                 EXPECT_TRUE(reply.contains("\r\nSec-WebSocket-Version: 13\r\n")) << "says which version it speaks";
         }
     }},
    {"UnmaskedFrames",
     {},
     [](Loopback& test) {
         for (const auto& frame : {QByteArray("\x89\x01p", 3), QByteArray("\x81\x15{\"cid\":\"1\",\"ping\":{}}", 23)}) {
             const auto socket = test.openSocket(test.token());
             const auto closing =
                 test.exchange(*socket, frame, [](const QByteArray& received) { return received.size() >= 4; });
             EXPECT_EQ(closing.left(4).toHex(), "880203ea") << "closed with 1002, and not answered";
             EXPECT_TRUE(test.closes(*socket, soon));
         }
     }},
    {"FramesBehindTheHandshake",
     {},
     [](Loopback& test) {
         const auto socket = test.connectPeer();
         // Answered in order, as a server's frames: unmasked.
         const QByteArray answers = "\x81\x15{\"cid\":\"7\",\"pong\":{}}\x8a\x01p";
         const auto received = test.exchange(
             *socket, handshakeOf(test.token()) + clientFrame(0x1, R"({"cid":"7","ping":{}})") + clientFrame(0x9, "p"),
             [&](const QByteArray& received) { return received.endsWith(answers); });
         EXPECT_TRUE(received.startsWith("HTTP/1.1 101"));
         EXPECT_EQ(received.mid(received.indexOf("\r\n\r\n") + 4).toHex(' '), answers.toHex(' '))
             << "the message and the ping sent with the head are answered";
     }},
};

// What one accept costs the server's thread in processor time, with `held` silent connections open beside it: a crowd
// that waits to be accepted is taken, with a bystander behind it whose answer marks the end. The cheapest of a few
// rounds, since a busy machine only ever adds to it.
std::optional<std::chrono::microseconds> costOfAnAccept(Loopback& test, int held)
{
    constexpr int arriving = 1000, rounds = 3;
    const Crowd crowd(test.port, std::vector<QByteArray>(held));
    if (!crowd.isThere())
        return std::nullopt;
    // Until the crowd is all accepted, and past its grace as newcomers, so that no round pays for it.
    QTest::qWait(1100);
    EXPECT_TRUE(test.bystander());
    std::vector<std::unique_ptr<Crowd>> arrivals;
    auto cheapest = std::chrono::microseconds::max();
    for (int round = 0; round < rounds; ++round) {
        arrivals.push_back(
            std::make_unique<Crowd>(test.port, std::vector<QByteArray>(arriving), Crowd::Meanwhile::wait));
        if (!arrivals.back()->isThere())
            return std::nullopt;
        const int bystander = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(test.port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(::connect(bystander, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::write(bystander, healthcheck.data(), healthcheck.size()), healthcheck.size());
        const auto before = processorTime();
        QByteArray received(16, '\0');
        QElapsedTimer took;
        took.start();
        while (::recv(bystander, received.data(), received.size(), MSG_DONTWAIT) <= 0 && !took.hasExpired(20'000))
            QCoreApplication::processEvents();
        const auto cost = (processorTime() - before) / (arriving + 1);
        EXPECT_TRUE(received.startsWith("HTTP/1.1 200")) << "the bystander behind the crowd is answered";
        ::close(bystander);
        cheapest = std::min(cheapest, cost);
    }
    return cheapest;
}

// A crowd from one address whose requests all come at once, and a bystander's from another just behind them: the
// bystander is read among the first, not after the whole crowd.
TEST(FrontTurns, ABystanderIsReadBeforeACrowdFromAnotherAddressWhoseRequestsCameFirst)
{
    constexpr int crowd = 100;
    Loopback test({.readsPerTurn = 1});
    const auto connectFrom = [&](quint32 from) {
        const int peer = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(from)}};
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(test.port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(::bind(peer, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
        EXPECT_EQ(::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return peer;
    };
    std::vector<int> peers;
    for (int index = 0; index < crowd; ++index)
        peers.push_back(connectFrom(INADDR_LOOPBACK + 1));
    const int bystander = connectFrom(INADDR_LOOPBACK);
    // Until every connection is set up and waits for its first request.
    waitFor([] { return false; }, 300ms);
    for (const int peer : peers)
        ASSERT_EQ(::write(peer, healthcheck.data(), healthcheck.size()), healthcheck.size());
    ASSERT_EQ(::write(bystander, healthcheck.data(), healthcheck.size()), healthcheck.size());
    QByteArray received(16, '\0');
    EXPECT_TRUE(waitFor([&] { return ::recv(bystander, received.data(), received.size(), MSG_DONTWAIT) > 0; }));
    EXPECT_TRUE(received.startsWith("HTTP/1.1 200"));
    const auto answeredBefore = std::ranges::count_if(
        peers, [&](int peer) { return ::recv(peer, received.data(), received.size(), MSG_DONTWAIT | MSG_PEEK) > 0; });
    EXPECT_LT(answeredBefore, crowd / 4) << "of the crowd answered before the bystander";
    EXPECT_TRUE(waitFor([&] {
        return std::ranges::all_of(peers, [&](int peer) {
            return ::recv(peer, received.data(), received.size(), MSG_DONTWAIT | MSG_PEEK) > 0;
        });
    })) << "the crowd is answered too";
    for (const int peer : peers)
        ::close(peer);
    ::close(bystander);
}

// In a thread of its own, whose event loop is the one that the server's program runs (the test's own keeps the
// descriptors it watches in a list, and would walk it for each connection).
TEST(FrontAccepting, CostsTheSameHoweverManyConnectionsAreHeld)
{
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    const auto restore = qScopeGuard([descriptors] { setrlimit(RLIMIT_NOFILE, &descriptors); });
    const rlim_t enough = 16'000;
    const rlimit raised{.rlim_cur = enough, .rlim_max = std::max(enough, descriptors.rlim_max)};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &raised), 0);
    qputenv("QT_NO_THREADED_GLIB", "1");
    const auto restoreLoop = qScopeGuard([] { qunsetenv("QT_NO_THREADED_GLIB"); });
    std::optional<std::chrono::microseconds> few, many;
    const std::unique_ptr<QThread> front(QThread::create([&] {
        // Every connection stays, silent, for the whole test.
        Loopback test({.headDeadline = 10min, .connectionsPerAddress = 1'000'000});
        few = costOfAnAccept(test, 100);
        if (few)
            many = costOfAnAccept(test, 10'000);
    }));
    front->start();
    // Each crowd is bounded in time, and the test with them.
    front->wait();
    ASSERT_TRUE(few && many);
    EXPECT_LT(*many, 2 * *few) << "an accept costs " << few->count() << " us beside 100 connections and "
                               << many->count() << " us beside 10,000";
}

class HostilePeers : public testing::TestWithParam<HostilePeer> {};

TEST_P(HostilePeers, AreHeldToTheirBudgetWhileABystanderIsAnswered)
{
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    const auto restore = qScopeGuard([descriptors] { setrlimit(RLIMIT_NOFILE, &descriptors); });
    if (const auto limit = GetParam().descriptorLimit) {
        const rlimit changed{.rlim_cur = limit, .rlim_max = std::max(limit, descriptors.rlim_max)};
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &changed), 0);
    }
    Loopback loopback(GetParam().limits);
    GetParam().act(loopback);
    const auto answered = loopback.bystander();
    ASSERT_TRUE(answered);
    EXPECT_LT(answered->count(), 1000);
}

INSTANTIATE_TEST_SUITE_P(, HostilePeers, testing::ValuesIn(hostilePeers),
                         [](const auto& info) { return info.param.name; });

} // namespace
