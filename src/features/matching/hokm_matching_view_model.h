// The page between a ranked level and its table. It follows a matchmaking session, counts down once every seat is
// taken, and opens the play screen over itself. Its only other way out is the failure dialog.
#pragma once

#include "core/async/timer.h"
#include "features/matching/matching_seats.h"
#include "hokm/hokm_game_session.h"
#include "services/focus/game_focus_service.h"
#include "widgets/match/level_look.h"
#include "widgets/model/list_model.h"
#include "widgets/model/screen_view_model.h"

class RankedMatchmakingSession;
struct MatchmakingQueueResult;

class HokmMatchingViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(LevelLook level READ level CONSTANT)
    Q_PROPERTY(QString vsAsset READ vsAsset CONSTANT)
    Q_PROPERTY(QString breathingItemAsset READ breathingItemAsset CONSTANT)
    Q_PROPERTY(QAbstractItemModel* seats READ seats CONSTANT)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool reconnecting READ reconnecting NOTIFY changed)
    Q_PROPERTY(bool countingDown READ countingDown NOTIFY changed)

public:
    explicit HokmMatchingViewModel(HokmGameSession game);
    ~HokmMatchingViewModel() override;

    LevelLook level() const { return {m_game.level}; }
    QString vsAsset() const;
    QString breathingItemAsset() const;
    QAbstractItemModel* seats() { return &m_seats; }
    QString status() const;
    bool reconnecting() const { return m_reconnectShown; }
    bool countingDown() const { return m_phase == Phase::countingDown; }

    Q_INVOKABLE QString backgroundAsset(double width) const { return level().palette.matchingBackgroundAsset(width); }
    Q_INVOKABLE void completeCountdown();

private:
    enum class Phase { searching, countingDown, failing, leaving };
    // The indication is for the first drop of the socket only.
    enum class Reconnect { notSeen, seen, settled };

    void onShown() override { startMatching(); }
    void onBack() override {}
    void onClosed() override;

    Task<> startMatching();
    void handleUpdate(const MatchmakingQueueResult& result);
    Task<> handleFailure(MatchmakingQueueResult result);
    void handleProgress(const MatchmakingQueueResult& result);
    void showPlayers(const MatchingSlots& players);

    void noteSignOfLife();
    void onSilence();
    void armReconnectIndication();

    Task<> fail(QString message, QString title);
    Task<> retry();
    Task<> endSession();
    Task<> exit();
    Task<> enterPlay(MatchingSlots players);

    const HokmGameSession m_game;
    GameFocusHandle m_focus{GameFocusPhase::matching};
    std::unique_ptr<RankedMatchmakingSession> m_session;
    Subscription m_updates;
    // The server is still being told that the last session has ended.
    std::optional<Task<>> m_sessionEnd;
    QString m_matchId;
    MatchingSlots m_players;
    ListModel<MatchingSeat> m_seats;
    Phase m_phase = Phase::searching;
    Reconnect m_reconnect = Reconnect::notSeen;
    bool m_reconnectShown = false;
    Timer m_reconnectDelay;
    Timer m_stallWatch;
};
