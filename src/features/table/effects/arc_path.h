// The paths of what is thrown across the table: gifts and the hakem's crown.
#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

class ArcPath : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // A quadratic Bézier curve whose control point lies `lift` above the middle of the way.
    Q_INVOKABLE static QPointF at(QPointF start, QPointF target, double lift, double progress)
    {
        const QPointF control = (start + target) / 2 - QPointF(0, lift);
        const double rest = 1 - progress;
        return rest * rest * start + 2 * rest * progress * control + progress * progress * target;
    }
};
