// The hub of friendly tables: joining one by its code, or going on to create one for three or four players.
#pragma once

#include "features/private_tables/hub/casual_table_hub_view_model.h"

class PeriodGameViewModel : public CasualTableHubViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(bool joining READ joining NOTIFY changed)
    // For the counts 3 and 4, in this order.
    Q_PROPERTY(QStringList createTitles READ createTitles NOTIFY changed)

public:
    PeriodGameViewModel();

    bool joining() const { return m_joining; }
    QStringList createTitles() const;

    Q_INVOKABLE void joinByCode(const QString& code);
    Q_INVOKABLE void openCreateTable(int playerCount);

private:
    Task<> joinOnce(QString code);

    bool m_joining = false;
};

// The page that creates a friendly table: its style and its number of hands.
class PeriodCreateTableViewModel : public CasualTableHubViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(int maxPlayers READ maxPlayers CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString tableAsset READ tableAsset NOTIFY changed)
    Q_PROPERTY(int handCount READ handCount NOTIFY changed)
    Q_PROPERTY(bool creating READ creating NOTIFY changed)

public:
    // Anything but three players is a table for four.
    explicit PeriodCreateTableViewModel(int playerCount);

    int maxPlayers() const { return m_maxPlayers; }
    QString title() const;
    QString tableAsset() const { return m_style.tableAsset(); }
    int handCount() const { return m_handCount; }
    bool creating() const { return m_creating; }

    Q_INVOKABLE void pickTable();
    Q_INVOKABLE void setHandCount(int count) { update(m_handCount, count); }
    Q_INVOKABLE void createTable();

private:
    Task<> openTablePicker();
    Task<> createOnce(PeriodTableDraft draft);

    const int m_maxPlayers;
    PeriodGameTableStyle m_style = PeriodGameTablesData::byId(PeriodGameTableId::free);
    int m_handCount = 5;
    bool m_creating = false;
};
