// What the felt tells the player: the card set aside, what the table is waiting for, and how the hand ended.
#pragma once

#include <QColor>
#include <QtQml/qqmlregistration.h>

struct TableScene;

// A text that is not shown is empty.
struct TableNotices {
    Q_GADGET
    QML_VALUE_TYPE(tableNotices)
    Q_PROPERTY(QString cutCardId MEMBER cutCardId CONSTANT)
    Q_PROPERTY(QString hakemTitle MEMBER hakemTitle CONSTANT)
    Q_PROPERTY(QString hakemLine MEMBER hakemLine CONSTANT)
    Q_PROPERTY(bool yourTurn MEMBER yourTurn CONSTANT)
    Q_PROPERTY(bool handWon MEMBER handWon CONSTANT)
    Q_PROPERTY(bool handLost MEMBER handLost CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(QColor statusColor MEMBER statusColor CONSTANT)

public:
    QString cutCardId;
    // While another player chooses the trump.
    QString hakemTitle;
    QString hakemLine;
    // These four share one place.
    bool yourTurn = false;
    bool handWon = false;
    bool handLost = false;
    QString status;
    QColor statusColor;

    static TableNotices of(const TableScene& scene);

    bool operator==(const TableNotices&) const = default;
};
