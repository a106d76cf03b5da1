// The time that is left of a turn, over an avatar: a green wedge on the picture and an arc around it, both clockwise
// from the top.
#pragma once

#include <QQuickPaintedItem>

// It is not a RasterItem, whose cache would fill with pictures that are each shown once.
class HokmTurnTimerBorder : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    // The side of the picture, which lies in the middle of this item.
    Q_PROPERTY(double avatarSize MEMBER m_avatarSize NOTIFY avatarSizeChanged)
    // The palette's, from the view.
    Q_PROPERTY(QColor wedgeColor MEMBER m_wedgeColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor arcColor MEMBER m_arcColor NOTIFY colorsChanged)

public:
    explicit HokmTurnTimerBorder(QQuickItem* parent = nullptr);

    double progress() const { return m_progress; }
    void setProgress(double progress);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void progressChanged();
    void avatarSizeChanged();
    void colorsChanged();

private:
    double m_progress = 0;
    double m_avatarSize = 0;
    QColor m_wedgeColor;
    QColor m_arcColor;
};
