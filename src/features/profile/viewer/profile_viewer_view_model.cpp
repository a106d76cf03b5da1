/*
 * Fills the profile with what the opener passed in, then replaces those figures with the server's
 * answer. The constructor sets up the figures and the role list before it starts the request, so
 * the screen has content while it waits. A picked role goes from chooseRole to applyRole, which
 * awaits the union service and then closes the screen or rebuilds the list. m_data joins these
 * paths: its seed gives the user id, its admin part the member's role.
 */
#include "features/profile/viewer/profile_viewer_view_model.h"

#include "core/text/localized_text.h"
#include "services/navigation/navigator.h"
#include "services/toast/app_top_toast.h"
#include "services/unions/union_service.h"

namespace {

// Indexed by the numeric value of UnionAdminAccessOption in showRoles, so the order must follow
// that enum; an index past the last entry makes at() throw.
constexpr std::array roleLabels{
    LocalizedText{.fa = "مالک", .en = "Owner", .ar = "المالك", .tr = "Sahip"},
    LocalizedText{.fa = "مدیر", .en = "Admin", .ar = "مشرف", .tr = "Yönetici"},
    LocalizedText{.fa = "عضو", .en = "Member", .ar = "عضو", .tr = "Üye"},
    LocalizedText{.fa = "حذف از اتحادیه", .en = "Remove from union", .ar = "إزالة من الاتحاد", .tr = "Birlikten çıkar"},
};
constexpr LocalizedText roleChanged{
    .fa = "نقش عضو تغییر کرد.",
    .en = "The member's role has been changed.",
    .ar = "تم تغيير دور العضو.",
    .tr = "Üyenin rolü değiştirildi.",
};
constexpr LocalizedText memberRemoved{
    .fa = "عضو از اتحادیه حذف شد.",
    .en = "The member has been removed from the union.",
    .ar = "أُزيل العضو من الاتحاد.",
    .tr = "Üye birlikten çıkarıldı.",
};

} // namespace

ProfileViewerViewModel::ProfileViewerViewModel(ProfileViewerData data)
    : ScreenViewModel({.view = "Profile/ProfileViewerScreen"})
    , m_data(std::move(data))
{
    // RoleChoice holds finished text, so a new language needs the list built again.
    watch(appLanguage(), [this] { showRoles(); });
    // What the opener knew has no statistics, so none are shown until the server's come.
    m_figures.show(m_data.seed, false);
    showRoles();
    load();
}

void ProfileViewerViewModel::openHallOfFame()
{
    if (hasHallOfFame())
        Navigator::push(Routes::hallOfFame, {.userId = m_data.seed.userId, .displayName = m_figures.displayName()});
}

void ProfileViewerViewModel::chooseRole(const QString& role)
{
    // A name that does not parse, the role already held and a press during a running change are
    // all ignored.
    const auto chosen = unionRoleNames.parse(role);
    if (chosen && m_data.admin && *chosen != m_data.admin->currentRole && !m_changingRole)
        applyRole(*chosen);
}

void ProfileViewerViewModel::showRoles()
{
    std::vector<RoleChoice> roles;
    if (m_data.admin && !m_data.seed.userId.isEmpty()) {
        const auto current = m_data.admin->currentRole;
        for (const auto role : UnionService::selectableRoles(m_data.admin->viewerIsOwner, current)) {
            roles.push_back({.role = unionRoleNames.nameOf(role),
                             .title = roleLabels.at(static_cast<std::size_t>(role))(),
                             .current = role == current,
                             .removal = role == UnionAdminAccessOption::removeFromTeam});
        }
    }
    m_roles.replace(std::move(roles));
    // managing() is derived from the row count, so it has to be announced after the replacement.
    Q_EMIT changed();
}

Task<> ProfileViewerViewModel::load()
{
    if (m_data.seed.userId.isEmpty())
        co_return;
    // Cleared first, so that a retry does not show the old failure while it loads.
    update(m_failed, false);
    update(m_loading, true);
    auto result = co_await SocialRepository::profileGet(m_data.seed.userId);
    update(m_loading, false);
    // The figures from the seed stay on show when the request fails.
    if (!result) {
        update(m_failed, true);
        co_return;
    }
    auto profile = *result;
    // A member seen from their union keeps that union when the server names none.
    if (!profile.playerUnion)
        profile.playerUnion = m_data.seed.playerUnion;
    m_figures.show(std::move(profile), true);
}

Task<> ProfileViewerViewModel::applyRole(UnionAdminAccessOption role)
{
    update(m_changingRole, true);
    const auto result = co_await UnionService::applyMemberRole(role, m_data.seed.userId);
    update(m_changingRole, false);
    // m_data is untouched on a refusal, so the list still marks the old role.
    if (!result.ok())
        co_return AppTopToast::show(UnionService::errorMessage(result.error), {.icon = ToastIcon::refused});
    if (role == UnionAdminAccessOption::removeFromTeam) {
        AppTopToast::show(memberRemoved(), {.icon = ToastIcon::memberRemoved});
        co_return close();
    }
    // chooseRole has checked that admin is set. The new role must be stored before showRoles,
    // which reads it to mark the current entry.
    m_data.admin->currentRole = role;
    showRoles();
    AppTopToast::show(roleChanged(), {.icon = ToastIcon::success});
}
