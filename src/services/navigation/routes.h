// Every screen that can be opened from outside its own feature. The route table in app/ says which view-model it is.
#pragma once

#include "services/navigation/route.h"

#include <QString>

class QUrl;
enum class RewardedAdOutcome;
enum class ShopCategory;
struct AcademyLesson;
struct CasualPlayRouteArgs;
struct HokmGameSession;
struct SupportArticleArgs;
struct SupportChatArgs;
struct ProfileViewerData;
struct ShopPersonalOffer;

enum class HokmGuideKind { tutorial, originStory };

// Whose hall of fame to show. Without a user id it is the player's own.
struct HallOfFameRouteArgs {
    QString userId;
    QString displayName;
};

namespace Routes {

// The first page: the splash, and in turn each screen that takes its place.
inline constexpr Route<> root{"/"};
// Whatever the player has to see next on the way home: terms, sign-in, profile setup or home itself.
inline constexpr Route<> entry{"/entry"};
// After a sign-in: home, or the profile setup before it.
inline constexpr Route<> signedIn{"/signed-in"};

// Ranked play
inline constexpr Route<> hokmGame{"/hokm-game"};
inline constexpr Route<HokmGameSession> hokmMatching{"/hokm-matching"};
inline constexpr Route<HokmGameSession> hokmPlay{"/hokm-play"};

// Private tables
inline constexpr Route<> exclusiveGame{"/exclusive-game"};
inline constexpr Route<> exclusiveCreateTable{"/exclusive-create-table"};
inline constexpr Route<> periodGame{"/period-game"};
// The player count; anything but 3 gives a table for four.
inline constexpr Route<int> periodCreateTable{"/period-create-table"};
// The lobby and the match of a private table, which take over the room connection of the arguments.
inline constexpr Route<CasualPlayRouteArgs> exclusivePlay{"/exclusive-play"};
inline constexpr Route<CasualPlayRouteArgs> exclusiveTableLobby{"/exclusive-table-lobby"};
inline constexpr Route<CasualPlayRouteArgs> periodPlay{"/period-play"};
// Asks whether to delete a table that the player hosts; answers true for yes.
inline constexpr Route<> tableDeleteConfirmDialog{"table-delete-confirm-dialog"};

// Profile, shop and settings
inline constexpr Route<ShopCategory> shop{"/shop"};
inline constexpr Route<> profile{"/profile"};
inline constexpr Route<ProfileViewerData> profileViewer{"/profile-viewer"};
inline constexpr Route<> settings{"/settings"};
inline constexpr Route<> vipDialog{"vip-dialog"};
// Answers true when the player wants to register a mobile number.
inline constexpr Route<> secureAccountDialog{"secure-account-dialog"};
inline constexpr Route<> linkPhoneDialog{"link-phone-dialog"};

// Community
inline constexpr Route<> unions{"/union"};
inline constexpr Route<> ranking{"/ranking"};
inline constexpr Route<HallOfFameRouteArgs> hallOfFame{"/hall-of-fame"};

// Academy and support
inline constexpr Route<HokmGuideKind> hokmGuide{"/hokm-guide"};
inline constexpr Route<> academy{"/academy"};
inline constexpr Route<AcademyLesson> academyLesson{"/academy-lesson"};
inline constexpr Route<> support{"/support"};
inline constexpr Route<SupportArticleArgs> supportArticle{"/support-article"};
inline constexpr Route<> supportConversations{"/support-conversations"};
inline constexpr Route<SupportChatArgs> supportChat{"/support-chat"};

// Dialogs that services open
inline constexpr Route<> exitDialog{"exit-dialog"};
inline constexpr Route<ShopPersonalOffer> personalOfferDialog{"personal-offer-dialog"};
inline constexpr Route<QUrl, RewardedAdOutcome> rewardedVideo{"rewarded-video"};

} // namespace Routes
