// The motion of the trump effects, as functions of their progress from 0 to 1.
#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

struct TrumpRevealPose {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(double flight MEMBER flight CONSTANT)
    Q_PROPERTY(double scale MEMBER scale CONSTANT)
    Q_PROPERTY(double pulse MEMBER pulse CONSTANT)

public:
    // The share of the way to the table's centre.
    double flight = 0;
    double scale = 1;
    // The strength of the landing ring and glow.
    double pulse = 0;
};

// `stack` counts the trumps that beat one another in a trick; the effects grow with it up to five.
class HokmTrumpSlamEffect : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // In milliseconds.
    Q_INVOKABLE static int duration(int stack);
    Q_INVOKABLE static double tableIntensity(int stack);
    Q_INVOKABLE static double flashPeak(int stack);

    Q_INVOKABLE static TrumpRevealPose revealPose(double progress);
    Q_INVOKABLE static QPointF shakeOffset(double progress, double intensity);
    // As fractions of the card's size, and in degrees.
    Q_INVOKABLE static QPointF crackOffset(double progress, int stack);
    Q_INVOKABLE static double crackAngle(double progress, int stack);
};
