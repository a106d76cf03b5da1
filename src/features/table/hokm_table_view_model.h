// The table layer that the ranked screen and the private tables share: the board, its chrome, and all that a match puts
// over it. It shows a lobby until it is given a match.
#pragma once

#include "core/async/observable.h"
#include "core/async/task.h"
#include "features/table/board/table_board_view_model.h"
#include "features/table/effects/hakem_crown_view_model.h"
#include "features/table/result/game_end_view_model.h"
#include "features/table/social/hokm_gift_flow.h"
#include "features/table/social/table_chat_view_model.h"
#include "features/table/trump/trump_picker_view_model.h"
#include "services/match/match_connection_status.h"

struct TableOptions {
    GameplayLevel level;
    // The picture of the table, which also decides the room and the card backs; the level's own when empty.
    QString tableAsset;
    // None for a screen that has a result panel of its own.
    std::optional<GameEndOptions> resultPanel;
};

class HokmTableViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a play screen")
    Q_PROPERTY(TableBoardViewModel* board READ board CONSTANT)
    Q_PROPERTY(QString roomAsset READ roomAsset CONSTANT)
    Q_PROPERTY(bool isLobby READ isLobby NOTIFY changed)
    Q_PROPERTY(int targetHands READ targetHands NOTIFY changed)
    Q_PROPERTY(bool isThreePlayer READ isThreePlayer NOTIFY changed)
    Q_PROPERTY(bool canChat READ canChat NOTIFY changed)
    Q_PROPERTY(bool reconnecting READ reconnecting NOTIFY changed)
    Q_PROPERTY(bool disconnected READ disconnected NOTIFY changed)
    // These are null in a lobby, and the result is until the match has ended.
    Q_PROPERTY(TrumpPickerViewModel* trumpPicker READ trumpPicker NOTIFY partsChanged)
    Q_PROPERTY(TableChatViewModel* chat READ chat NOTIFY partsChanged)
    Q_PROPERTY(HokmGiftFlow* gifts READ gifts NOTIFY partsChanged)
    Q_PROPERTY(HakemCrownViewModel* crown READ crown NOTIFY partsChanged)
    Q_PROPERTY(GameEndViewModel* result READ result NOTIFY partsChanged)

public:
    explicit HokmTableViewModel(TableOptions options);

    // Before the match: the seats of the lobby, and whether its link is being restored.
    void showLobby(const HokmGameState& state, MatchConnectionStatus status = MatchConnectionStatus::connected);
    // Once. The controller must outlive this object.
    void attach(AuthoritativeHokmController& match);

    // The first state in which the match had ended.
    const Observable<std::optional<HokmGameState>>& pinnedResult() const { return m_pinnedResult; }
    // With the time away, after the match has been told.
    const Event<Milliseconds>& returnedFromBackground() const { return m_returned; }

    TableBoardViewModel* board() { return &m_board; }
    QString roomAsset() const;
    bool isLobby() const { return !m_match; }
    int targetHands() const { return m_board.state().rules.targetHands; }
    bool isThreePlayer() const { return m_board.state().isThreePlayer(); }
    bool canChat() const { return m_board.state().canShowQuickMessages(); }
    bool reconnecting() const { return m_status == MatchConnectionStatus::reconnecting; }
    bool disconnected() const { return m_status == MatchConnectionStatus::disconnected; }
    TrumpPickerViewModel* trumpPicker() const { return m_trumpPicker.get(); }
    TableChatViewModel* chat() const { return m_chat.get(); }
    HokmGiftFlow* gifts() const { return m_gifts.get(); }
    HakemCrownViewModel* crown() const { return m_crown.get(); }
    GameEndViewModel* result() const { return m_result.get(); }

    Q_INVOKABLE void showRules();
    Q_INVOKABLE void endScreenShake();
    Q_INVOKABLE void endTableShake();
    Q_INVOKABLE void retryConnection() { resync(); }

Q_SIGNALS:
    void partsChanged();

private:
    void onMatchChanged();
    void pinResult();
    void onLifecycleChanged();
    Task<> resync();

    const TableOptions m_options;
    AuthoritativeHokmController* m_match = nullptr;
    TableBoardViewModel m_board;
    std::unique_ptr<TrumpPickerViewModel> m_trumpPicker;
    std::unique_ptr<TableChatViewModel> m_chat;
    std::unique_ptr<HokmGiftFlow> m_gifts;
    std::unique_ptr<HakemCrownViewModel> m_crown;
    std::unique_ptr<GameEndViewModel> m_result;
    MatchConnectionStatus m_status = MatchConnectionStatus::connected;
    Observable<std::optional<HokmGameState>> m_pinnedResult;
    std::optional<QDateTime> m_backgroundSince;
    Event<Milliseconds> m_returned;
};
