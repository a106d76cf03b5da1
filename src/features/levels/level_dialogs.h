// The two dialogs between a level's card and the search for players.
#pragma once

#include "widgets/match/level_look.h"
#include "widgets/model/screen_view_model.h"

// Answers true for "Got it".
class GameplayLevelInfoViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(LevelLook level READ level NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)

public:
    explicit GameplayLevelInfoViewModel(GameplayLevel level);

    LevelLook level() const { return {m_level}; }
    QString description() const { return m_level.description(); }

private:
    // A copy, so the dialog keeps describing the level it was opened for even if the list of
    // levels is replaced meanwhile.
    const GameplayLevel m_level;
};

// Both lead to a match if the player can pay. Closing the dialog without either gives the caller
// no value, and the entry stops.
enum class GameplayRewardOfferAction { watchVideo, startGame };

class GameplayRewardOfferViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(LevelLook level READ level CONSTANT)
    Q_PROPERTY(bool offersCoins READ offersCoins CONSTANT)

public:
    using Result = GameplayRewardOfferAction;

    explicit GameplayRewardOfferViewModel(GameplayLevel level);

    LevelLook level() const { return {m_level}; }
    // False for the beginner level alone; a new level would offer coins unless it is excluded
    // here.
    bool offersCoins() const { return m_level.id != GameplayLevelId::beginner; }

    // Does not play the video itself: the answer goes to the code awaiting the dialog, which runs
    // the ad and may show a fresh offer.
    Q_INVOKABLE void watchVideo() { finish(Result::watchVideo); }
    Q_INVOKABLE void startGame() { finish(Result::startGame); }

private:
    const GameplayLevel m_level;
};
