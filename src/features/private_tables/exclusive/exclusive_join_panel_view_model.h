// The open exclusive tables of one player count, reloaded every few seconds while the hub is on top, and filtered by
// the table number that is searched for. The panel that owns it is made anew for each count.
#pragma once

#include "core/async/timer.h"
#include "features/private_tables/exclusive/exclusive_game_view_model.h"
#include "features/private_tables/exclusive/exclusive_table_row.h"
#include "widgets/model/list_model.h"

#include <QPointer>

class ExclusiveJoinPanelViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ExclusiveGameViewModel* hub READ hub WRITE open NOTIFY opened REQUIRED)
    Q_PROPERTY(int playerCount READ playerCount WRITE setPlayerCount NOTIFY changed REQUIRED)
    Q_PROPERTY(QAbstractItemModel* tables READ tables CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool joining READ joining NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)

public:
    static constexpr auto pollPeriod = 3s;

    ExclusiveGameViewModel* hub() const { return m_hub; }
    void open(ExclusiveGameViewModel* hub);
    int playerCount() const { return m_playerCount; }
    void setPlayerCount(int count);

    ListModel<ExclusiveTableRow>* tables() { return &m_tables; }
    bool loading() const { return m_loading; }
    bool joining() const { return m_joining; }
    bool empty() const { return m_tables.rowCount() == 0; }
    QString emptyText() const;

    Q_INVOKABLE void search(const QString& query);
    Q_INVOKABLE void join(int index);

Q_SIGNALS:
    void opened();

private:
    void startWhenReady();
    void startPolling();
    Task<> load(bool spinner);
    Task<> joinListing(ExclusiveTableListing listing);
    void showFiltered();

    QPointer<ExclusiveGameViewModel> m_hub;
    int m_playerCount = 0;
    bool m_started = false;
    std::vector<ExclusiveTableListing> m_listings;
    QString m_query;
    ListModel<ExclusiveTableRow> m_tables{this};
    bool m_loading = false;
    bool m_loadInFlight = false;
    bool m_joining = false;
    Timer m_poll;
};
