// The story of Hokm in thirteen chapters.
#pragma once

#include "core/data/json.h"
#include "widgets/model/screen_view_model.h"

struct OriginChapter {
    Q_GADGET
    QML_VALUE_TYPE(originChapter)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QStringList before MEMBER before)
    Q_PROPERTY(QString visual MEMBER visual)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QString secondVisual MEMBER secondVisual)
    Q_PROPERTY(QStringList after MEMBER after)
    Q_PROPERTY(QString closingLine MEMBER closingLine)

public:
    // In the order in which they are shown; all but the title and the first paragraphs may be empty.
    QString title;
    QStringList before;
    QString visual;
    QString caption;
    QString secondVisual;
    QStringList after;
    QString closingLine;
};

class OriginStoryViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QVariantList chapters READ chapters NOTIFY changed)
    // Of { glyph, red, name, element, value }.
    Q_PROPERTY(QVariantList suits READ suits NOTIFY changed)

public:
    OriginStoryViewModel();

    QVariantList chapters() const;
    QVariantList suits() const;

    // The other texts of data/origin_story.json, by their keys.
    Q_INVOKABLE QString text(const QString& key) const;
    Q_INVOKABLE QStringList lines(const QString& key) const;

    Q_INVOKABLE void startGame();

private:
    const Json m_story;
};
