// The easing curves of the client. Qt's curves of the same names have other shapes.
#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Ease {

double linear(double t);
double in(double t);
double out(double t);
double inOut(double t);
double inCubic(double t);
double outCubic(double t);
double inOutCubic(double t);
double outBack(double t);
double elasticOut(double t);

// Runs from 0 to 1 while `t` runs from `begin` to `end`, and holds outside.
double interval(double t, double begin, double end);

} // namespace Ease

// The same curves for animations: `NumberAnimation { easing: Curves.easeOut }`.
class Curves : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QEasingCurve linear READ linear CONSTANT)
    Q_PROPERTY(QEasingCurve easeIn READ easeIn CONSTANT)
    Q_PROPERTY(QEasingCurve easeOut READ easeOut CONSTANT)
    Q_PROPERTY(QEasingCurve easeInOut READ easeInOut CONSTANT)
    Q_PROPERTY(QEasingCurve easeInCubic READ easeInCubic CONSTANT)
    Q_PROPERTY(QEasingCurve easeOutCubic READ easeOutCubic CONSTANT)
    Q_PROPERTY(QEasingCurve easeInOutCubic READ easeInOutCubic CONSTANT)
    Q_PROPERTY(QEasingCurve easeOutBack READ easeOutBack CONSTANT)
    Q_PROPERTY(QEasingCurve elasticOut READ elasticOut CONSTANT)

public:
    QEasingCurve linear() const { return {}; }
    QEasingCurve easeIn() const { return curve(Ease::in); }
    QEasingCurve easeOut() const { return curve(Ease::out); }
    QEasingCurve easeInOut() const { return curve(Ease::inOut); }
    QEasingCurve easeInCubic() const { return curve(Ease::inCubic); }
    QEasingCurve easeOutCubic() const { return curve(Ease::outCubic); }
    QEasingCurve easeInOutCubic() const { return curve(Ease::inOutCubic); }
    QEasingCurve easeOutBack() const { return curve(Ease::outBack); }
    QEasingCurve elasticOut() const { return curve(Ease::elasticOut); }

    // The curve's value while `t` runs from `begin` to `end`.
    Q_INVOKABLE double at(const QEasingCurve& curve, double t, double begin = 0, double end = 1) const;

private:
    static QEasingCurve curve(QEasingCurve::EasingFunction function);
};
