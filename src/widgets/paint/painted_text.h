// A line of text with a gradient or soft shadows. It shrinks to fit its item and is centred in it.
#pragma once

#include "widgets/paint/raster_item.h"

class PaintedText : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    // Only so much of it as a line can show is kept: the glyphs are laid out whole, however small they are drawn.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(double size MEMBER m_size NOTIFY sizeChanged)
    Q_PROPERTY(int weight MEMBER m_weight NOTIFY fontChanged)
    Q_PROPERTY(double letterSpacing MEMBER m_letterSpacing NOTIFY fontChanged)
    // As for Surface.
    Q_PROPERTY(QVariant fill MEMBER m_fill NOTIFY lookChanged)
    Q_PROPERTY(QVariantList shadows MEMBER m_shadows NOTIFY lookChanged)

public:
    explicit PaintedText(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

Q_SIGNALS:
    void textChanged();
    void sizeChanged();
    void fontChanged();

private:
    void describeLook(QDataStream& key) const override;
    Drawing drawing() const override;
    QFont font() const;
    void measure();

    QString m_text;
    double m_size = 12;
    int m_weight = QFont::Black;
    double m_letterSpacing = 0;
    QVariant m_fill = QColor(Qt::white);
    QVariantList m_shadows;
};
