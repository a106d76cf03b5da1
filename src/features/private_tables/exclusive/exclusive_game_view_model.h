// The hub of exclusive tables: a player count, and the tab that lists its open tables or the one that creates one.
#pragma once

#include "features/private_tables/hub/casual_table_hub_view_model.h"

#include <QStringList>

// Also the stand-alone page that only creates a table.
class ExclusiveHostViewModel : public CasualTableHubViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(int playerCount READ playerCount NOTIFY changed)
    // For the counts 3 and 4, in this order.
    Q_PROPERTY(QStringList playerCountLabels READ playerCountLabels NOTIFY changed)

public:
    int playerCount() const { return countOf(m_playerCount); }
    QStringList playerCountLabels() const;

    Q_INVOKABLE void selectPlayerCount(int index);

protected:
    ExclusiveHostViewModel(QString view, ExclusivePlayerCount playerCount);

private:
    ExclusivePlayerCount m_playerCount;
};

class ExclusiveGameViewModel : public ExclusiveHostViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(Tab tab READ tab NOTIFY changed)

public:
    enum Tab { Join, Create };
    Q_ENUM(Tab)

    ExclusiveGameViewModel();

    Tab tab() const { return m_tab; }
    Q_INVOKABLE void selectTab(Tab tab) { update(m_tab, tab); }

private:
    Tab m_tab = Join;
};

class ExclusiveCreateTableViewModel : public ExclusiveHostViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")

public:
    ExclusiveCreateTableViewModel();
};
