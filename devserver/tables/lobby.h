// A table before its match: people come and go, bots fill the seats, and somebody says when to start.
#pragma once

#include "core/async/timer.h"
#include "devserver/tables/room.h"

namespace devserver {

class Lobby {
public:
    Lobby(Room& room, std::function<void()> start);

    // A bot gives its seat up to a person, unless it is the host.
    std::optional<int> seatForNewcomer() const;
    void seat(Account& account, const QString& deviceId);
    void seatBot();
    void quit(int seat);
    void setPresent(int seat, bool present);
    void requestStart(int seat);

    // The lobby as that seat sees it.
    QJsonObject snapshotFor(int seat) const;

private:
    void changed();
    void planBots();
    void planStart();
    void planEviction();
    void start();
    bool isHostedByPerson() const;
    QJsonArray slotsFor(int viewer) const;

    Room& m_room;
    std::function<void()> m_start;
    bool m_started = false;
    Timer m_nextBot;
    Timer m_autoStart;
    Timer m_eviction;
};

} // namespace devserver
