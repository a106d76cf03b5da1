// The scoring rules of the three-player game, for the number of hands that the match is played to.
#pragma once

#include "hokm/gameplay_level.h"
#include "widgets/model/screen_view_model.h"
#include "widgets/theme/level_palette.h"

class HokmThreePlayerRulesViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QStringList rules READ rules NOTIFY changed)
    // The short game is also advertised as one.
    Q_PROPERTY(bool isChallenge READ isChallenge CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor lightColor READ lightColor CONSTANT)
    Q_PROPERTY(QColor panelColor READ panelColor CONSTANT)

public:
    HokmThreePlayerRulesViewModel(GameplayLevel level, int handCount);

    QString title() const;
    QStringList rules() const;
    bool isChallenge() const { return m_handCount == 3; }
    QColor accent() const { return LevelPalette::of(m_level).accent; }
    QColor lightColor() const { return LevelPalette::of(m_level).gradient[1]; }
    QColor panelColor() const { return LevelPalette::of(m_level).panelColor; }

private:
    const GameplayLevel m_level;
    const int m_handCount;
};
