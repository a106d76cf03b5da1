// One message from a client's socket, read as strictly as the game server reads it.
#pragma once

#include <QString>

#include <optional>

namespace devserver {

struct Envelope {
    // A client's pong answers nothing and is passed over.
    enum class Kind { ping, join, leave, data, pong };

    Kind kind = Kind::ping;
    QString cid;
    std::optional<QString> matchId;
    int opcode = 0;
    QByteArray data;

    // Nothing for a message that costs the client its socket.
    static std::optional<Envelope> parse(const QByteArray& text);
};

} // namespace devserver
