// The result of a match: who won, and what it brings or costs each player. It is fixed when it is made.
#pragma once

#include "hokm/gameplay_level.h"
#include "widgets/model/view_model.h"
#include "widgets/theme/level_palette.h"

struct HokmGameState;

struct GameEndOptions {
    GameplayLevel level;
    // No coin or cup change is shown.
    bool hideDeltas = false;
    bool showCupDeltas = false;
    bool doubleCupsForYou = false;
    // The level's prize stands in whenever the server names none, whoever won: a private table's prize is fixed.
    bool prizeIsFixed = false;
    // The player's cups as the match began, when known: the server takes no more than a player holds, so a loss shows
    // no more than these.
    std::optional<qint64> cupsHeld;
};

struct PlayerResult {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString avatar MEMBER avatar CONSTANT)
    Q_PROPERTY(int level MEMBER level CONSTANT)
    Q_PROPERTY(bool isVip MEMBER isVip CONSTANT)
    Q_PROPERTY(bool won MEMBER won CONSTANT)
    Q_PROPERTY(qint64 coinDelta MEMBER coinDelta CONSTANT)
    Q_PROPERTY(qint64 cupDelta MEMBER cupDelta CONSTANT)

public:
    QString name;
    QString avatar;
    int level = 1;
    bool isVip = false;
    bool won = false;
    qint64 coinDelta = 0;
    qint64 cupDelta = 0;
};

struct TeamResult {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString hands MEMBER hands CONSTANT)
    // Each is a PlayerResult.
    Q_PROPERTY(QVariantList players MEMBER players CONSTANT)

public:
    QString label;
    QString hands;
    QVariantList players;
};

class GameEndViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the play screen")
    Q_PROPERTY(bool won READ won CONSTANT)
    Q_PROPERTY(QStringList message MEMBER m_message CONSTANT)
    // There is a prize to fly to the winners.
    Q_PROPERTY(bool hasPrize READ hasPrize CONSTANT)
    // TeamResults, the player's own first; none in the three-player game.
    Q_PROPERTY(QVariantList teams READ teams CONSTANT)
    // PlayerResults, the winner first; none in a team game.
    Q_PROPERTY(QVariantList soloPlayers READ soloPlayers CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor lightColor READ lightColor CONSTANT)
    Q_PROPERTY(QColor panelColor READ panelColor CONSTANT)

public:
    // Also plays the jingle.
    GameEndViewModel(const HokmGameState& state, const GameEndOptions& options);

    bool won() const { return m_won; }
    bool hasPrize() const { return m_hasPrize; }
    QVariantList teams() const { return m_teams; }
    QVariantList soloPlayers() const { return m_soloPlayers; }
    QColor accent() const { return LevelPalette::of(m_level).accent; }
    QColor lightColor() const { return LevelPalette::of(m_level).gradient[1]; }
    QColor panelColor() const { return LevelPalette::of(m_level).panelColor; }

private:
    GameplayLevel m_level;
    bool m_won;
    bool m_hasPrize = false;
    QStringList m_message;
    QVariantList m_teams;
    QVariantList m_soloPlayers;
};
