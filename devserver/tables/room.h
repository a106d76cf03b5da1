// A table's seats and the way to those who sit in them, shared by its lobby and its match.
#pragma once

#include "devserver/tables/seat_budgets.h"
#include "devserver/tables/table_rules.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace devserver {

class Server;
struct Account;

enum class Opcode {
    playCard = 1,
    nameTrump = 2,
    slam = 3,
    leave = 4,
    sync = 5,
    chat = 6,
    dealShown = 7,
    gift = 8,
    view = 10,
    error = 11,
    ended = 12,
    lobby = 13,
    start = 14,
};

struct Seat {
    // Empty while the seat is free.
    QString userId;
    QJsonObject profile;
    // False for a bot, and for a person who has forfeited.
    bool isPerson = false;
    // The device that holds the gameplay lock; empty when any may.
    QString deviceId;
    // When a person who is not connected loses the table's patience.
    std::optional<QDateTime> absentUntil;

    bool isFree() const { return userId.isEmpty(); }
    QString name() const { return profile["display_name"].toString(); }
};

struct Room {
    Server& server;
    QString id;
    // The table number or room code, and the host: private tables only.
    QString number;
    QString hostId;
    TableRules rules;
    std::vector<Seat> seats;
    bool isClosed = false;
    // Of the refusals to each seat, which even a const table sends.
    mutable Buckets<int> refusals{SeatBudgets::refusals};

    // Only people are found.
    std::optional<int> seatOf(const QString& userId) const;
    std::vector<int> people() const;
    std::vector<int> absentPeople() const;
    std::optional<int> firstToTimeOut() const;
    bool isFull() const;
    bool isLockHolder(const QString& userId, const QString& deviceId) const;
    Account& accountAt(int seat) const;
    QJsonObject balancesAt(int seat) const;

    // A person's entry fee becomes a stake.
    void sit(int seat, Account& account, const QString& deviceId = {});
    // Gives back what is left of the person's stake and frees them for another table.
    void release(int seat);
    // Tells the people why, if there is a reason, and releases them.
    void close(const QString& reason = {});

    void send(int seat, Opcode opcode, const QJsonObject& body) const;
    // Beyond its bucket a refusal is dropped.
    void sendError(int seat, const QString& code) const { (void)refuse(seat, code); }
    // Whether the refusal went out.
    bool refuse(int seat, const QString& code) const;
    void broadcast(Opcode opcode, const QJsonObject& body) const;
    // What is played here, as the list, the lobby and a resumed client read it.
    QJsonObject termsJson() const;
    QJsonArray disconnectedJson() const;
};

} // namespace devserver
