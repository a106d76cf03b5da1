// The main menu: the three ways to play. It also resumes a live match, keeps the player's data fresh and runs prompts.
#pragma once

#include "core/async/timer.h"
#include "features/home/home_prompts.h"
#include "widgets/model/screen_view_model.h"

class HomeViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    // Another device of the player's is in a game.
    Q_PROPERTY(bool locked READ locked NOTIFY changed)

public:
    enum Game { Hokm, Exclusive, Period };
    Q_ENUM(Game)

    explicit HomeViewModel(HomePrompts prompts);

    bool locked() const;

    Q_INVOKABLE void play(HomeViewModel::Game game) { openGame(game); }
    Q_INVOKABLE void resumeActiveGame();

private:
    enum class Stage { starting, handedToMatch, settled };

    void onShown() override { start(); }
    void onUncovered() override;
    void onClosed() override;
    void onForeground();

    Task<> start();
    Task<bool> resumeOrStartMusic();
    void settleIn();
    Task<> openGame(Game game);
    void refreshAll();
    Task<> refreshPlayerStateForInbox();
    void maybeShowNews() const;

    const HomePrompts m_prompts;
    Stage m_stage = Stage::starting;
    Timer m_inboxPoll;
};
