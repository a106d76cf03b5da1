// A gameplay level as a view needs it: its colours, its picture and its names.
#pragma once

#include "hokm/gameplay_level.h"
#include "widgets/theme/level_palette.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Pairs a gameplay level with the palette looked up for it and offers both to QML as read-only
// values. The getters compute nothing: they pass on the level's name and title or a field of the
// palette.
struct LevelLook {
    Q_GADGET
    QML_VALUE_TYPE(levelLook)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString iconAsset READ iconAsset CONSTANT)
    Q_PROPERTY(QVariantList gradient READ gradient CONSTANT)
    Q_PROPERTY(QColor firstColor READ firstColor CONSTANT)
    Q_PROPERTY(QColor lightColor READ lightColor CONSTANT)
    Q_PROPERTY(QColor panelColor READ panelColor CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)

public:
    GameplayLevel level;
    // Worked out from the level above, which must stay declared first, because members are
    // initialised in that order. Assigning another level later leaves the palette as it was.
    LevelPalette palette = LevelPalette::of(level);

    QString name() const { return gameplayLevelNames.nameOf(level.id); }
    QString title() const { return level.title(); }
    QString iconAsset() const { return palette.iconAsset; }
    QVariantList gradient() const { return {palette.gradient[0], palette.gradient[1], palette.gradient[2]}; }
    QColor firstColor() const { return palette.gradient[0]; }
    QColor lightColor() const { return palette.gradient[1]; }
    QColor panelColor() const { return palette.panelColor; }
    QColor accent() const { return palette.accent; }
};
