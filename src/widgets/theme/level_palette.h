// How a gameplay level looks: its badge, its colours, its table and the background of its matching screen.
#pragma once

#include "hokm/gameplay_level.h"

#include <QColor>

struct LevelPalette {
    QString iconAsset;
    std::array<QColor, 3> gradient;
    QColor panelColor;
    QColor accent;
    QString playTableAsset;
    // The name of the matching screen's background, which comes in a wide and a narrow form.
    QString matchingBackground;

    // A private table wears colours of its own over the level that it is played at.
    static LevelPalette of(const GameplayLevel& level);

    QString matchingBackgroundAsset(double availableWidth) const;
    QColor playTableFelt() const;
    QColor playTableFeltHighlight() const;

    bool operator==(const LevelPalette&) const = default;
};
