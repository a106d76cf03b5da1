// How the prize coins swirl up from the middle of the result panel and fly into a winner's avatar.
#pragma once

#include <QObject>
#include <QPointF>
#include <QRandomGenerator>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

struct CoinPose {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QPointF centre MEMBER centre CONSTANT)
    Q_PROPERTY(double size MEMBER size CONSTANT)
    Q_PROPERTY(double degrees MEMBER degrees CONSTANT)
    Q_PROPERTY(double opacity MEMBER opacity CONSTANT)
    Q_PROPERTY(double glow MEMBER glow CONSTANT)

public:
    QPointF centre;
    double size = 0;
    double degrees = 0;
    double opacity = 0;
    double glow = 0;
};

class PrizeCoins : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int perWinner READ perWinner CONSTANT)

public:
    static constexpr int perWinner() { return 12; }

    // Coins are numbered on from winner to winner. `clock` runs from 0 to 1; the pattern is the same every time.
    Q_INVOKABLE CoinPose pose(int coin, double clock, QSizeF layer, QPointF avatarCentre);

private:
    struct Spec {
        QPointF start; // as fractions of the layer
        double sidestep = 0;
        double delay = 0;
        double size = 0;
        double spin = 0;
    };

    const Spec& specOf(int coin);

    QRandomGenerator m_random{42};
    QList<Spec> m_specs;
};
