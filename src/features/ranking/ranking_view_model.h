// The leaderboard of one period at a time, with the player's own standing under it.
#pragma once

#include "core/async/timer.h"
#include "services/ranking/ranking_snapshot.h"
#include "widgets/model/list_model.h"
#include "widgets/model/screen_view_model.h"

// Adds no data of its own, only the properties through which QML reads the inherited fields. prize
// and score are exposed as double.
struct RankingRow : RankingEntry {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int rank MEMBER rank CONSTANT)
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT)
    Q_PROPERTY(QString avatarAsset MEMBER avatarAsset CONSTANT)
    Q_PROPERTY(int level MEMBER level CONSTANT)
    Q_PROPERTY(bool isVip MEMBER isVip CONSTANT)
    Q_PROPERTY(double prize MEMBER prize CONSTANT)
    Q_PROPERTY(double score MEMBER score CONSTANT)
};

// Holds just the rows and the timer; period, flags and the player's own entry are read from the
// shared snapshot, so they change when the service does.
class RankingViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QStringList periodLabels READ periodLabels NOTIFY changed)
    Q_PROPERTY(int period READ period NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool hasPrizes READ hasPrizes NOTIFY changed)
    Q_PROPERTY(bool paysCoins READ paysCoins NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(RankingRow owner READ owner NOTIFY changed)
    // Empty for a board that never ends.
    Q_PROPERTY(QString countdown READ countdown NOTIFY countdownChanged)

public:
    RankingViewModel();

    QStringList periodLabels() const;
    int period() const;
    bool loading() const;
    bool failed() const;
    bool hasPrizes() const;
    bool paysCoins() const;
    QAbstractItemModel* rows() { return &m_rows; }
    // Builds a new row at each call, so a reader gets a copy and not a view of the snapshot.
    RankingRow owner() const;
    QString countdown() const;

    // Takes the position of the label in periodLabels().
    Q_INVOKABLE void selectPeriod(int period);
    Q_INVOKABLE void openPlayer(int row);

Q_SIGNALS:
    // Sent alone once a second while the timer runs, which spares the bindings on changed from
    // being evaluated again.
    void countdownChanged();

private:
    void onCovered() override { m_tick.stop(); }
    // Refreshes everything, since the board may have changed while covered, and restarts the timer
    // that onCovered() stopped.
    void onUncovered() override { showBoard(); }
    void showBoard();

    ListModel<RankingRow> m_rows{this};
    Timer m_tick;
};
