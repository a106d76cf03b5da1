// The union screen: which of its panels shows, the union on its card, and joining, leaving and deleting.
#pragma once

#include "features/unions/browse/union_lists_view_model.h"
#include "services/toast/app_top_toast.h"
#include "services/unions/union_service.h"
#include "widgets/model/screen_view_model.h"

class UnionViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    // The one that the section bar highlights.
    Q_PROPERTY(Section section READ section NOTIFY changed)
    Q_PROPERTY(Panel panel READ panel NOTIFY changed)
    // Empty for a panel without a header.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString myUnionLabel READ myUnionLabel NOTIFY changed)
    Q_PROPERTY(UnionListsViewModel* lists READ lists CONSTANT)

    // The union that is previewed, or else the player's own.
    Q_PROPERTY(UnionCard card READ card NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* members READ members CONSTANT)
    Q_PROPERTY(bool canManage READ canManage NOTIFY changed)
    Q_PROPERTY(bool canLeave READ canLeave NOTIFY changed)
    Q_PROPERTY(bool canJoin READ canJoin NOTIFY changed)
    // Empty unless a union is previewed.
    Q_PROPERTY(QString joinLabel READ joinLabel NOTIFY changed)

public:
    enum Section { MyUnion, CreateUnion, EditUnion, TopUnions, Search };
    Q_ENUM(Section)
    enum Panel { CardPanel, TopPanel, SearchPanel, CreatePanel, EditPanel, MemberNotice, Waiting, Failure };
    Q_ENUM(Panel)

    UnionViewModel();

    Section section() const { return m_section == EditUnion ? MyUnion : m_section; }
    Panel panel() const;
    QString title() const;
    QString myUnionLabel() const;
    UnionListsViewModel* lists() { return &m_lists; }
    UnionCard card() const { return m_card; }
    QAbstractItemModel* members() { return &m_members; }
    bool canManage() const;
    bool canLeave() const;
    bool canJoin() const;
    QString joinLabel() const;

    Q_INVOKABLE void selectSection(UnionViewModel::Section section);
    // The header's button: out of a preview, out of the edit form, or off the screen.
    Q_INVOKABLE void back();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void previewTopUnion(int row);
    Q_INVOKABLE void previewResult(int row);
    Q_INVOKABLE void joinResult(int row);
    Q_INVOKABLE void joinPreviewed() { join(m_card.unionId); }
    Q_INVOKABLE void leave() { leaveUnion(); }
    Q_INVOKABLE void openMember(int row, bool asAdmin = false);

    // For the form, which a change that succeeds takes off the screen.
    Task<UnionActionResult> createUnion(UnionForm form);
    Task<UnionActionResult> saveUnion(UnionForm form);
    Task<> deleteUnion();

private:
    struct Preview {
        QString unionId;
        bool loading = true;
        std::optional<UnionPublicDetail> detail;
    };

    void onClosed() override { endOwnedWork(); }
    Task<> bootstrap();
    Task<> openPreview(QString unionId);
    Task<> join(QString unionId);
    Task<> leaveUnion();
    void announce(const QString& success, ToastIcon icon);
    void show(Section section);
    void refreshCard();

    Section m_section = TopUnions;
    std::optional<Preview> m_preview;
    Generation m_previews;
    UnionListsViewModel m_lists{this};
    UnionCard m_card;
    ListModel<UnionMemberRow> m_members{this};
};
