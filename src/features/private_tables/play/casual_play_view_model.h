// The one screen of a private table, of either kind: its lobby, the start countdown, the match on the shared table,
// and the result. It owns the room connection that it is given, and the match controller once play has begun.
#pragma once

#include "core/async/waiting.h"
#include "features/private_tables/notices/casual_table_notices.h"
#include "features/table/hokm_table_view_model.h"
#include "features/table/play/hokm_play_connection_handler.h"
#include "services/focus/game_focus_service.h"
#include "services/match/authoritative_hokm_controller.h"
#include "services/tables/casual_room_connection.h"
#include "widgets/match/level_look.h"
#include "widgets/model/screen_view_model.h"

class CasualPlayViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(HokmTableViewModel* table READ table CONSTANT)
    Q_PROPERTY(CasualTableNoticesViewModel* notices READ notices CONSTANT)
    // The exclusive tables' own result panel, once the match has ended; friendly tables use the table's.
    Q_PROPERTY(GameEndViewModel* exclusiveResult READ exclusiveResult NOTIFY changed)
    Q_PROPERTY(LevelLook level READ level CONSTANT)
    Q_PROPERTY(bool isFriendly READ isFriendly CONSTANT)
    Q_PROPERTY(bool isHost READ isHost NOTIFY changed)
    Q_PROPERTY(bool isFull READ isFull NOTIFY changed)
    Q_PROPERTY(QString tableCode READ tableCode NOTIFY changed)
    Q_PROPERTY(bool inLobby READ inLobby NOTIFY changed)
    Q_PROPERTY(bool starting READ starting NOTIFY changed)
    // Empty after the start, and until the first state of the match.
    Q_PROPERTY(bool showsTable READ showsTable NOTIFY changed)
    Q_PROPERTY(QString leaveLabel READ leaveLabel NOTIFY changed)

public:
    explicit CasualPlayViewModel(CasualPlayRouteArgs args);
    ~CasualPlayViewModel() override;

    HokmTableViewModel* table() { return m_table.get(); }
    CasualTableNoticesViewModel* notices() { return &m_notices; }
    GameEndViewModel* exclusiveResult() const { return m_exclusiveResult.get(); }
    LevelLook level() const { return {m_session.gameplayLevel()}; }
    bool isFriendly() const { return m_session.isFriendly(); }
    bool isHost() const { return m_session.isHost; }
    bool isFull() const { return m_session.isFull(); }
    QString tableCode() const { return m_session.tableNumber; }
    bool inLobby() const { return !m_started; }
    bool starting() const { return m_starting; }
    bool showsTable() const { return !m_started || m_match; }
    QString leaveLabel() const;
    const CasualTableSession& session() const { return m_session; }
    AuthoritativeHokmController* match() const { return m_match.get(); }

    Q_INVOKABLE void startGame();
    Q_INVOKABLE void deleteTable();
    Q_INVOKABLE void leave();
    Q_INVOKABLE void exit();
    Q_INVOKABLE void countdownDone();
    // Hands the number or code to other programs: on the desktop, the clipboard.
    Q_INVOKABLE void copyCode() const;

private:
    void onShown() override;
    void onBack() override { leave(); }
    void onCovered() override { m_notices.setCovered(true); }
    void onUncovered() override { m_notices.setCovered(false); }
    void onClosed() override;

    void onLobbyUpdate(const CasualLobbySnapshot& snapshot);
    void onTableClosed(TableClosure closure);
    void onMatchChanged();
    void onResultPinned();
    void onPlayLive();
    void showLobby();
    void saveLobbyResume() const;
    void enterStartedMatch();
    // The lobby gives way to the table: from the countdown's end, or from the first view of the match.
    void beginPlay();
    bool initController();
    void failServerConnection(const QString& text);
    enum class ReasonSource { room, match };
    QString textForClosure(TableClosure closure, ReasonSource source) const;
    void exitToHub();

    Task<> confirmLeave();
    Task<> confirmDelete();
    Task<> leaveLobbyAndUnlock();
    Task<> unlockAfterLeave();
    Task<> exitAfterMatch();
    Task<> resumeAfterForeground();
    Task<> startAfterNextFrame();

    const CasualPlayRouteArgs m_args;
    CasualTableSession m_session;
    std::shared_ptr<CasualRoomConnection> m_connection;
    std::unique_ptr<HokmTableViewModel> m_table;
    std::unique_ptr<AuthoritativeHokmController> m_match;
    std::unique_ptr<HokmPlayConnectionHandler> m_linkLoss;
    std::unique_ptr<GameEndViewModel> m_exclusiveResult;
    CasualTableNoticesViewModel m_notices;
    GameFocusHandle m_focus;
    std::vector<Subscription> m_roomSubscriptions;
    SingleFlight<> m_leaving;
    SingleFlight<> m_exiting;
    bool m_starting = false;
    bool m_started = false;
    bool m_closing = false;
};
