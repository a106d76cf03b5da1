// One player: how they sign in, who they are and what they own.
#pragma once

#include <QDateTime>
#include <QJsonObject>

#include <map>

namespace devserver {

struct Account {
    QString id;
    qint64 publicId = 0;
    bool isBot = false;
    QDateTime createdAt;
    QDateTime updatedAt;

    // What the account API calls the user name. Players never see it.
    QString handle;
    QStringList devices;
    QString customId;
    QString email;
    QString username;
    QString passwordHash;
    QString phone;

    QString displayName;
    QString avatarId;
    QString uniqueId;
    QString language = "en";
    bool blocked = false;

    qint64 coins = 0;
    qint64 as = 0;
    qint64 cups = 0;
    // The entry fee of the match being played, which comes back if that match never ends.
    qint64 stake = 0;
    qint64 totalXp = 0;
    QDateTime vipStart;
    QDateTime vipExpiry;

    // What each family of procedures keeps about the player, under a name of its own.
    std::map<QString, QJsonObject> state;

    QJsonObject stateOf(const QString& name) const;
    int level() const;
    bool isVip() const;
    void addVipDays(int days);

    // The parts that many replies share.
    QJsonObject balancesJson() const;
    QJsonObject progressionJson() const;
    QJsonObject vipJson() const;
    QJsonObject publicJson() const;

    QJsonObject toStored() const;
    // Throws JsonError for a field of the wrong type.
    static Account fromStored(const QJsonObject& stored);
};

constexpr int highestLevel = 500;

// The experience with which the level begins.
qint64 xpOfLevel(int level);

} // namespace devserver
