// Another person on the test server, who speaks the wire format directly and shares nothing with the client's services.
#pragma once

#include "core/data/json.h"
#include "core/net/http.h"
#include "core/net/web_socket.h"

class TestServer;

struct MatchMessage {
    int opcode = 0;
    QJsonObject body;
    Milliseconds arrivedAt{};
};

// Its requests go straight to the server and take no time. Its socket goes over the test network.
class TestPlayer {
public:
    // Signs in as a guest; the same name gives the same account.
    TestPlayer(TestServer& server, const QString& name);

    const QString& userId() const { return m_userId; }
    QByteArray token();
    // Flips a control switch for this account.
    QJsonObject control(const QString& name, QJsonObject arguments = {});

    // Throws when the call is refused.
    QJsonObject rpc(const QString& id, const QJsonObject& payload = {});
    // The message of the refusal; empty when there was none.
    QString refusalOf(const QString& id, const QJsonObject& payload = {});
    qint64 coins();

    // Opens a socket if need be, and lets time pass until the reply has come. Gives the error's message, if any.
    QString join(const QString& matchId);
    // The same without waiting for the reply, for a caller that lets time pass by itself.
    void startJoining(const QString& matchId);
    void send(int opcode, const QJsonObject& body = {});
    void sendEnvelope(const QByteArray& text);
    void disconnect() { m_socket.reset(); }
    bool isConnected() const { return m_socket != nullptr; }

    // Whether it names a trump, reports the deal as shown and plays a legal card whenever a view asks for that.
    bool playsByItself = false;
    std::vector<MatchMessage> messages;
    // Whatever else has come over the socket.
    std::vector<QJsonObject> envelopes;

    // The body of the latest message with that opcode; absent when there was none.
    Json latest(int opcode) const;

private:
    HttpResponse call(const QString& id, QJsonObject payload);
    void receive(const QByteArray& text);
    void act(const Json& view);

    TestServer& m_server;
    QString m_deviceId;
    QString m_userId;
    QString m_matchId;
    std::unique_ptr<WebSocketConnection> m_socket;
};
