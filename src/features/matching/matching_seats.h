// The cards of the matching board.
#pragma once

#include "hokm/gameplay_level.h"
#include "hokm/matching_player_slot.h"

#include <QPointF>
#include <QtQml/qqmlregistration.h>

struct MatchingSeat {
    Q_GADGET
    // Its column from the start side (0, 1, or 0.5 between the two) and its row.
    Q_PROPERTY(QPointF cell MEMBER cell)
    // Where it flies in from, in card sizes.
    Q_PROPERTY(QPointF approach MEMBER approach)
    Q_PROPERTY(QString roleLabel MEMBER roleLabel)
    Q_PROPERTY(bool found MEMBER found)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString avatar MEMBER avatar)
    Q_PROPERTY(int playerLevel MEMBER playerLevel)
    Q_PROPERTY(bool vip MEMBER vip)
    // The faces that the card runs through while it is searching, and the milliseconds for each.
    Q_PROPERTY(QStringList carousel MEMBER carousel)
    Q_PROPERTY(int carouselStep MEMBER carouselStep)

public:
    // Its place and its occupant, so that a newcomer gets a fresh card.
    QString id;
    QPointF cell;
    QPointF approach;
    QString roleLabel;
    bool found = false;
    QString name;
    QString avatar;
    int playerLevel = 0;
    bool vip = false;
    QStringList carousel;
    int carouselStep = 0;

    const QString& key() const { return id; }
    bool operator==(const MatchingSeat&) const = default;
};

// One for each seat of the level, in the order of their entrance. A slot that the list lacks is still being searched.
std::vector<MatchingSeat> matchingSeats(const GameplayLevel& level, const MatchingSlots& players);
