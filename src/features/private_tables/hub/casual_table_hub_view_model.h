// The common part of the pages from which a private table is created or joined: one entry at a time in the whole
// client, the checks before it, and the way on into the table's lobby.
#pragma once

#include "features/private_tables/hub/entry_failure.h"
#include "services/tables/casual_room_connection.h"
#include "widgets/model/screen_view_model.h"

class CasualTableHubViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    // Without it the forms are covered, and nothing they ask for is done.
    Q_PROPERTY(bool vipActive READ vipActive NOTIFY changed)

public:
    bool vipActive() const;
    CasualTableKind kind() const { return m_kind; }

    Task<> create(ExclusiveTableDraft draft);
    Task<> create(PeriodTableDraft draft);
    Task<> join(QString tableNumber);

protected:
    CasualTableHubViewModel(CasualTableKind kind, ScreenOptions options);

    // False when a new table must not be entered now; the player has been told why.
    Task<bool> mayEnter();

private:
    void onClosed() override { endOwnedWork(); }

    Task<> enter(TableEntryAction action, std::function<Task<TableEntryResult>()> open);
    Task<> enterUnlocked(TableEntryAction action, std::function<Task<TableEntryResult>()> open);

    const CasualTableKind m_kind;
};
