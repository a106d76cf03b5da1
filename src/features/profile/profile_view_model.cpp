/*
 * Gathers the player's own profile from the user, level, cup, statistics, union and shop services.
 * The constructor watches them, and a change rebuilds either the whole set of figures or the whole
 * list of avatars. Changing the name moves through two flags: m_editingName keeps the editor open,
 * and m_savingName marks a request under way. A successful save closes the editor and shows a
 * toast, while a refused one leaves it open with an error on the field.
 */
#include "features/profile/profile_view_model.h"

#include "core/text/formats.h"
#include "core/text/localized_text.h"
#include "features/profile/profile_texts.h"
#include "services/navigation/navigator.h"
#include "services/profile/edit_quotas.h"
#include "services/profile/profile_avatar_catalog.h"
#include "services/profile/profile_repository.h"
#include "services/profile/user_level_service.h"
#include "services/profile/user_profile_service.h"
#include "services/profile/user_profile_stats_service.h"
#include "services/shop/shop_entitlements_service.h"
#include "services/shop/shop_navigation.h"
#include "services/toast/app_top_toast.h"
#include "services/unions/union_service.h"
#include "services/vip/vip_subscription_service.h"
#include "services/wallet/balance_service.h"

namespace {

constexpr LocalizedText paidChange{
    .fa = "هر تغییر نام ۵ آس هزینه دارد.",
    .en = "Each change of name costs 5 As.",
    .ar = "كل تغيير للاسم يكلف 5 آس.",
    .tr = "Her isim değişikliği 5 As tutar.",
};
constexpr LocalizedText nameSaved{
    .fa = "نام شما تغییر کرد.",
    .en = "Your name has been changed.",
    .ar = "تم تغيير اسمك.",
    .tr = "Adın değiştirildi.",
};
// The limits in these texts match the check in sendName() and longestName; they have to change
// together.
constexpr LocalizedText nameInvalid{
    .fa = "نامی بین ۱ تا ۲۴ حرف وارد کنید.",
    .en = "Enter a name of 1 to 24 characters.",
    .ar = "أدخل اسماً من 1 إلى 24 حرفاً.",
    .tr = "1 ile 24 karakter arasında bir ad gir.",
};
constexpr LocalizedText nameInappropriate{
    .fa = "این نام مجاز نیست. نام دیگری انتخاب کنید.",
    .en = "This name is not allowed. Choose another.",
    .ar = "هذا الاسم غير مسموح. اختر اسماً آخر.",
    .tr = "Bu ada izin verilmiyor. Başka bir ad seç.",
};
constexpr LocalizedText notEnoughAs{
    .fa = "آس کافی برای تغییر نام ندارید.",
    .en = "You don't have enough As to change your name.",
    .ar = "ليس لديك ما يكفي من الآس لتغيير اسمك.",
    .tr = "Adını değiştirmek için yeterli As'ın yok.",
};
constexpr LocalizedText nameFailed{
    .fa = "تغییر نام ممکن نشد. دوباره تلاش کنید.",
    .en = "Your name could not be changed. Please try again.",
    .ar = "تعذّر تغيير اسمك. حاول مرة أخرى.",
    .tr = "Adın değiştirilemedi. Lütfen tekrar dene.",
};

// Compared with QString::size(), which counts UTF-16 units: 24 passes, 25 is refused.
constexpr qsizetype longestName = 24;

} // namespace

ProfileViewModel::ProfileViewModel()
    : ScreenViewModel({.view = "Profile/ProfileScreen"})
{
    // The fold calls watch() once per source with the same handler; the sources may differ in
    // type, hence the generic parameters.
    const auto showOn = [this](const auto&... sources) { (watch(sources, [this] { showFigures(); }), ...); };
    showOn(UserProfileService::displayName(), UserProfileService::avatarAsset(), UserLevelService::progression(),
           VipSubscriptionService::subscription(), UserIdentityService::publicUserId(), UserIdentityService::uniqueId(),
           UserCupService::balance(), UserProfileStatsService::totalStats(), UserProfileStatsService::tableStats(),
           UnionService::snapshot());
    // The avatar is watched a second time because it also decides which choice is marked as
    // selected.
    watch(UserProfileService::avatarAsset(), [this] { showAvatars(); });
    watch(ShopEntitlementsService::changed(), [this] { showAvatars(); });
    // nameChangeNote() is computed from this count.
    follow(DisplayNameEditService::freeEditsRemaining());
    showFigures();
    showAvatars();
}

QString ProfileViewModel::nameChangeNote() const
{
    const int left = DisplayNameEditService::freeEditsRemaining().value();
    // With 2 free changes left the note counts them; at 0 it states the price instead.
    return left > 0 ? ProfileTexts::freeChanges(left) : paidChange();
}

double ProfileViewModel::levelProgress() const
{
    const auto& progression = UserLevelService::progression().value();
    if (progression.isMaxLevel)
        return 1;
    // The casts keep the fraction: 30 of 120 points gives 0.25, where integer division would give
    // 0. Points beyond the need are capped at 1, and a need of 0 gives an empty bar instead of a
    // division by zero.
    return progression.xpToNext > 0 ? std::min(1.0, double(progression.xpInLevel) / double(progression.xpToNext)) : 0;
}

void ProfileViewModel::chooseAvatar(const QString& avatarId)
{
    const auto option = ProfileAvatarCatalog::byId(avatarId);
    if (!option)
        return;
    // When the service does not accept the avatar, the shop opens at the pictures and nothing is
    // pushed to the repository.
    if (!UserProfileService::setAvatarAsset(option->assetPath))
        return ShopNavigation::open(ShopCategory::profilePictures);
    ProfileRepository::pushAvatarOnly();
}

void ProfileViewModel::editName()
{
    // The field is loaded with the current name before the editor appears.
    m_name.edit(UserProfileService::displayName().value());
    update(m_editingName, true);
}

void ProfileViewModel::cancelName()
{
    // Ignored during a save, since the result of the request then decides whether the editor
    // closes.
    if (!m_savingName)
        update(m_editingName, false);
}

void ProfileViewModel::saveName()
{
    // sendName() raises the flag before it waits for the server, so a second press during the
    // request sends nothing.
    if (!m_savingName)
        sendName();
}

void ProfileViewModel::openHallOfFame()
{
    Navigator::push(Routes::hallOfFame, {});
}

void ProfileViewModel::openUnion()
{
    Navigator::openRootSection(Routes::unions);
}

void ProfileViewModel::showFigures()
{
    PublicProfile own{
        .displayName = UserProfileService::displayName().value(),
        .avatarAsset = UserProfileService::avatarAsset().value(),
        .publicId = UserIdentityService::publicUserId().value(),
        .uniqueId = UserIdentityService::uniqueId().value(),
        .level = UserLevelService::level(),
        .isVip = VipSubscriptionService::isActive(),
        .cups = UserCupService::balance().value(),
        .totalStats = UserProfileStatsService::totalStats().value(),
        .tableStats = UserProfileStatsService::tableStats().value(),
    };
    // Without a union, playerUnion stays unset and the union texts come out empty. The values go
    // in by position, flag before logo.
    if (const auto& mine = UnionService::snapshot().value().myUnion)
        own.playerUnion = ProfileUnion{mine->unionId, mine->name, mine->flagId, mine->logoId};
    m_figures.show(std::move(own), true);
    Q_EMIT changed();
}

void ProfileViewModel::showAvatars()
{
    const auto current = UserProfileService::avatarAsset().value();
    std::vector<AvatarChoice> choices;
    for (const auto& option : ProfileAvatarCatalog::all()) {
        // The current avatar is known by its asset path, not its id, so the selected mark compares
        // paths.
        choices.push_back({.avatarId = option.id,
                           .asset = option.assetPath,
                           .owned = option.isFree || ProfileAvatarOwnershipService::isOwned(option.id),
                           .selected = option.assetPath == current});
    }
    m_avatars.replace(std::move(choices));
}

Task<> ProfileViewModel::refresh()
{
    // Not awaited: refresh() ends with the statistics, and union news reaches the page through the
    // watch on the snapshot.
    UnionService::refreshState();
    co_await UserProfileStatsService::refreshFromServer();
}

Task<> ProfileViewModel::sendName()
{
    // Trims the ends and reduces inner runs of whitespace to one space before the length is
    // checked: "  Red   Fox " becomes "Red Fox", 7 long.
    const auto name = m_name.text().simplified();
    if (!m_name.require(!name.isEmpty() && name.size() <= longestName, nameInvalid()))
        co_return;
    // An unchanged name closes the editor without a request.
    if (name == UserProfileService::displayName().value())
        co_return update(m_editingName, false);

    update(m_savingName, true);
    const auto result = co_await ProfileRepository::updateDisplayName(name);
    // Cleared before the result is examined, whatever it is, so that after an error the player can
    // save again or cancel.
    update(m_savingName, false);
    switch (result) {
    case DisplayNameUpdateResult::success:
        update(m_editingName, false);
        co_return AppTopToast::show(nameSaved(), {.icon = ToastIcon::success});
    // The server can still refuse a name that passed the check above; the same text serves both.
    case DisplayNameUpdateResult::invalid:
        m_name.setError(nameInvalid());
        break;
    case DisplayNameUpdateResult::inappropriate:
        m_name.setError(nameInappropriate());
        break;
    case DisplayNameUpdateResult::notEnoughAs:
        m_name.setError(notEnoughAs());
        break;
    case DisplayNameUpdateResult::failed:
        m_name.setError(nameFailed());
        break;
    }
}
