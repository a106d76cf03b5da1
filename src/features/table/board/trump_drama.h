// What the table shows of the trump: its reveal, its emblem, the shake of a cut, and the quake of an over-trump.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

struct HokmGameState;

struct TrumpDrama {
    Q_GADGET
    QML_VALUE_TYPE(trumpDrama)
    Q_PROPERTY(QString revealedAsset MEMBER revealedAsset CONSTANT)
    Q_PROPERTY(int revealDuration MEMBER revealDuration CONSTANT)
    Q_PROPERTY(QString emblemAsset MEMBER emblemAsset CONSTANT)
    Q_PROPERTY(int glowTick MEMBER glowTick CONSTANT)
    Q_PROPERTY(int glowStack MEMBER glowStack CONSTANT)
    Q_PROPERTY(bool shakesScreen MEMBER shakesScreen CONSTANT)
    Q_PROPERTY(int tableShakeTick MEMBER tableShakeTick CONSTANT)
    Q_PROPERTY(int stack MEMBER stack CONSTANT)
    Q_PROPERTY(int flashStack MEMBER flashStack CONSTANT)
    Q_PROPERTY(QString crackedCardId MEMBER crackedCardId CONSTANT)

public:
    // The picture of the suit, while it is revealed and afterwards.
    QString revealedAsset;
    // In milliseconds: as long as the match waits for the reveal.
    int revealDuration = 0;
    QString emblemAsset;
    int glowTick = 0;
    int glowStack = 1;
    bool shakesScreen = false;
    int tableShakeTick = 0;
    // From 1 to 5.
    int stack = 1;
    // The same, but 0 while there is no flash.
    int flashStack = 0;
    QString crackedCardId;

    static TrumpDrama of(const HokmGameState& state);

    bool operator==(const TrumpDrama&) const = default;
};
