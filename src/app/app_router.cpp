#include "app/app_router.h"

#include "app/entry_flow.h"
#include "features/levels/hokm_game_view_model.h"
#include "features/matching/hokm_matching_view_model.h"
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
#include "services/navigation/navigator.h"

void AppRouter::defineRoutes()
{
    using Navigator::define;

    EntryFlow::defineRoutes();

    // Ranked play
    define<HokmPlayViewModel>(Routes::hokmPlay);
    define<HokmGameViewModel>(Routes::hokmGame);
    define<HokmMatchingViewModel>(Routes::hokmMatching);

    // Private tables

    // Profile, shop and settings
    define<ShopViewModel>(Routes::shop);
    define<VipSubscriptionViewModel>(Routes::vipDialog);

    // Community

    // Academy and support
    define<SupportViewModel>(Routes::support);
    define<SupportArticleViewModel>(Routes::supportArticle);
    define<SupportConversationsViewModel>(Routes::supportConversations);
    define<SupportChatViewModel>(Routes::supportChat);

    // Dialogs that services open
    define<DesktopExitAppViewModel>(Routes::exitDialog);
    define<PurchaseViewModel>(Routes::personalOfferDialog);
    define<RewardedVideoViewModel>(Routes::rewardedVideo);
}
