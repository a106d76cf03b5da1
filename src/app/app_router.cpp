/*
 * Binds routes to the view models that serve them, through Navigator::define, which takes either a
 * type alone or a function that picks the screen from the route's argument. ClientApp runs this
 * before AppBootstrap::start and before its first navigation, so the bindings are in place when a
 * screen is first asked for. The entry routes are delegated to EntryFlow, and the rest are grouped
 * by feature.
 */
#include "app/app_router.h"

#include "app/entry_flow.h"
#include "features/academy/home/academy_view_model.h"
#include "features/academy/lesson/academy_lesson_view_model.h"
#include "features/academy/story/origin_story_view_model.h"
#include "features/hall_of_fame/hall_of_fame_view_model.h"
#include "features/levels/hokm_game_view_model.h"
#include "features/matching/hokm_matching_view_model.h"
#include "features/private_tables/dialogs/table_delete_confirm_view_model.h"
#include "features/private_tables/exclusive/exclusive_game_view_model.h"
#include "features/private_tables/friendly/period_game_view_model.h"
#include "features/private_tables/play/casual_play_view_model.h"
#include "features/profile/profile_view_model.h"
#include "features/profile/viewer/profile_viewer_view_model.h"
#include "features/ranking/ranking_view_model.h"
#include "features/settings/account/link_phone_view_model.h"
#include "features/settings/account/secure_account_view_model.h"
#include "features/settings/settings_view_model.h"
#include "features/shop/purchase/purchase_view_model.h"
#include "features/shop/rewards/rewarded_video_view_model.h"
#include "features/shop/shop_view_model.h"
#include "features/shop/vip/vip_subscription_view_model.h"
#include "features/support/chat/support_chat_view_model.h"
#include "features/support/support_article_view_model.h"
#include "features/support/support_conversations_view_model.h"
#include "features/support/support_view_model.h"
#include "features/system/desktop_exit_app_view_model.h"
#include "features/table/play/hokm_play_view_model.h"
#include "features/unions/union_view_model.h"
#include "services/navigation/navigator.h"
#include "services/tables/casual_table_resume.h"

// A new route needs its own define; the compiler does not notice one that is left out.
void AppRouter::defineRoutes()
{
    using Navigator::define;

    // Routes::root, the first route that ClientApp opens, has no define in the list below.
    EntryFlow::defineRoutes();

    // Ranked play
    define<HokmPlayViewModel>(Routes::hokmPlay);
    define<HokmGameViewModel>(Routes::hokmGame);
    define<HokmMatchingViewModel>(Routes::hokmMatching);

    // Private tables
    define<ExclusiveGameViewModel>(Routes::exclusiveGame);
    // This type and PeriodCreateTableViewModel have no include named after them; they arrive
    // through the other headers, so take care when trimming the includes.
    define<ExclusiveCreateTableViewModel>(Routes::exclusiveCreateTable);
    define<PeriodGameViewModel>(Routes::periodGame);
    define<PeriodCreateTableViewModel>(Routes::periodCreateTable);
    // Three routes share this view model, the exclusive table's play and lobby and the period
    // table's play, so a change to it reaches all of them.
    define<CasualPlayViewModel>(Routes::exclusivePlay);
    define<CasualPlayViewModel>(Routes::exclusiveTableLobby);
    define<CasualPlayViewModel>(Routes::periodPlay);
    define<TableDeleteConfirmViewModel>(Routes::tableDeleteConfirmDialog);
    // Runs before AppBootstrap::start, so it cannot count on anything that the local start-up
    // initialises.
    CasualTableResume::install();

    // Profile, shop and settings
    define<ShopViewModel>(Routes::shop);
    // Dialogs are bound by the same call as full pages.
    define<VipSubscriptionViewModel>(Routes::vipDialog);
    define<ProfileViewModel>(Routes::profile);
    define<ProfileViewerViewModel>(Routes::profileViewer);
    define<SettingsViewModel>(Routes::settings);
    define<SecureAccountViewModel>(Routes::secureAccountDialog);
    define<LinkPhoneViewModel>(Routes::linkPhoneDialog);

    // Community
    define<UnionViewModel>(Routes::unions);
    define<RankingViewModel>(Routes::ranking);
    define<HallOfFameViewModel>(Routes::hallOfFame);

    // Academy and support
    define(Routes::hokmGuide, [](HokmGuideKind kind) -> std::shared_ptr<Screen> {
        // The lambda's return type is spelled out because the two branches make pointers to
        // different classes, which could not be deduced as one.
        if (kind == HokmGuideKind::originStory)
            return std::make_shared<OriginStoryViewModel>();
        // Every kind but originStory lands here, including any added to the enum later, and gets
        // the same view model type as Routes::academy.
        return std::make_shared<AcademyViewModel>();
    });
    define<AcademyViewModel>(Routes::academy);
    define<AcademyLessonViewModel>(Routes::academyLesson);
    define<SupportViewModel>(Routes::support);
    define<SupportArticleViewModel>(Routes::supportArticle);
    define<SupportConversationsViewModel>(Routes::supportConversations);
    define<SupportChatViewModel>(Routes::supportChat);

    // Dialogs that services open
    define<DesktopExitAppViewModel>(Routes::exitDialog);
    // The names differ here: the personal offer dialog is served by the general purchase view
    // model.
    define<PurchaseViewModel>(Routes::personalOfferDialog);
    define<RewardedVideoViewModel>(Routes::rewardedVideo);
}
