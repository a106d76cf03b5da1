// The screen of one ranked match.
#pragma once

#include "features/table/hokm_table_view_model.h"
#include "features/table/play/hokm_play_connection_handler.h"
#include "services/focus/game_focus_service.h"
#include "services/match/authoritative_hokm_controller.h"
#include "widgets/model/screen_view_model.h"

class HokmPlayViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(HokmTableViewModel* table READ table CONSTANT)
    // False for a session that names no match: the screen closes at once.
    Q_PROPERTY(bool hasMatch READ hasMatch CONSTANT)

public:
    explicit HokmPlayViewModel(const HokmGameSession& session);

    HokmTableViewModel* table() { return &m_table; }
    bool hasMatch() const;

    // A running match, after a question; and the table, after the result.
    Q_INVOKABLE void leave();
    Q_INVOKABLE void exit();

private:
    void onShown() override;
    void onBack() override { leave(); }
    void onClosed() override;

    Task<> confirmLeave();
    Task<> exitAfterMatch();
    void exitTable();

    AuthoritativeHokmController m_match;
    HokmTableViewModel m_table;
    HokmPlayConnectionHandler m_connection;
    GameFocusHandle m_focus{GameFocusPhase::playing};
    SingleFlight<> m_leaving;
    SingleFlight<> m_exiting;
};
