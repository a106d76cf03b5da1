// Stands in for the widgets' painted item, which the scene's watch knows by its class's name: it draws nothing, and is
// current when it is told so.
#pragma once

#include <QQuickItem>

class RasterItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool current MEMBER m_current NOTIFY currentChanged)

public:
    using QQuickItem::QQuickItem;

Q_SIGNALS:
    void currentChanged();

private:
    bool m_current = false;
};
