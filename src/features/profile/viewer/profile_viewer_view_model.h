// Another player's profile: what its opener knew at once, then the server's; for a union's manager, the member's role.
#pragma once

#include "features/profile/profile_figures.h"
#include "services/profile/profile_viewer_data.h"
#include "widgets/model/screen_view_model.h"

// One entry of the role list, rebuilt as a whole by showRoles. The role name doubles as the row's
// key.
struct RoleChoice {
    Q_GADGET
    Q_PROPERTY(QString role MEMBER role)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool current MEMBER current)
    Q_PROPERTY(bool removal MEMBER removal)

public:
    // The name from unionRoleNames, not the translated title; chooseRole parses it back into the
    // enum.
    QString role;
    QString title;
    bool current = false;
    bool removal = false;

    QString key() const { return role; }
    // Compares all four fields, so a row whose title or current mark changed is unequal even
    // though its key is the same.
    bool operator==(const RoleChoice&) const = default;
};

class ProfileViewerViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(ProfileFigures* figures READ figures CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool hasHallOfFame READ hasHallOfFame NOTIFY changed)
    // Empty unless the viewer manages the player's union.
    Q_PROPERTY(QAbstractItemModel* roles READ roles CONSTANT)
    Q_PROPERTY(bool managing READ managing NOTIFY changed)
    Q_PROPERTY(bool changingRole READ changingRole NOTIFY changed)

public:
    explicit ProfileViewerViewModel(ProfileViewerData data);

    ProfileFigures* figures() { return &m_figures; }
    bool loading() const { return m_loading; }
    bool failed() const { return m_failed; }
    // Tests the same user id that load() needs: without one there is neither a request nor a hall
    // of fame to open.
    bool hasHallOfFame() const { return !m_data.seed.userId.isEmpty(); }
    QAbstractItemModel* roles() { return &m_roles; }
    bool managing() const { return m_roles.rowCount() > 0; }
    bool changingRole() const { return m_changingRole; }

    Q_INVOKABLE void openHallOfFame();
    Q_INVOKABLE void chooseRole(const QString& role);
    // Runs the same path as the first load, which resets the failure flag itself.
    Q_INVOKABLE void retry() { load(); }

private:
    void showRoles();
    Task<> load();
    Task<> applyRole(UnionAdminAccessOption role);

    // The seed is kept after the server has answered, because its user id and union are still
    // read; admin->currentRole follows successful changes.
    ProfileViewerData m_data;
    ProfileFigures m_figures{this};
    ListModel<RoleChoice> m_roles{this};
    bool m_loading = false;
    bool m_failed = false;
    bool m_changingRole = false;
};
