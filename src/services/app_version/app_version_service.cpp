/*
 * Keeps the server's latest version notice in one process-wide observable and derives from it what
 * an update prompt shows. applyFromJson() replaces the state; the methods of AppVersionState fill
 * its gaps from the build's own channel, the configured store pages and a built-in text.
 * pingPayload() covers the other direction, describing this build to the server.
 */
#include "services/app_version/app_version_service.h"

#include "core/app_version.h"
#include "core/process_wide.h"
#include "core/text/localized_text.h"
#include "services/app_version/store_channel.h"

namespace {

constexpr LocalizedText pleaseUpdate{
    .fa = "لطفاً برنامه را از فروشگاه خود بروزرسانی کنید تا بتوانید ادامه دهید.",
    .en = "Please update the app from your store to continue.",
    .ar = "يرجى تحديث التطبيق من متجرك للمتابعة.",
    .tr = "Devam etmek için uygulamayı mağazanızdan güncelleyin.",
};

// The texts stand in the order fa, en, ar, tr. The keys are lower case because channelKey() is
// compared with them as it is; a channel without a row, such as cafebazaar, gets
// defaultUpdateLabel.
constexpr std::pair<const char*, LocalizedText> updateLabels[]{
    {"myket", {"بروزرسانی از مایکت", "Update from Myket", "التحديث من Myket", "Myket’ten güncelle"}},
    {"googleplay",
     {"بروزرسانی از گوگل‌پلی", "Update from Google Play", "التحديث من Google Play",
      "Google Play’den güncelle"}},
    {"direct", {"دانلود از سایت", "Download from website", "التنزيل من الموقع", "Siteden indir"}},
    {"appstore",
     {"بروزرسانی از اپ‌استور", "Update from App Store", "التحديث من App Store",
      "App Store’dan güncelle"}},
};
constexpr LocalizedText defaultUpdateLabel{
    .fa = "بروزرسانی از کافه‌بازار",
    .en = "Update from Cafe Bazaar",
    .ar = "التحديث من Cafe Bazaar",
    .tr = "Cafe Bazaar’dan güncelle",
};

} // namespace

QString AppVersionState::channelKey() const
{
    // The channel in the notice outranks the one the build was made for. It is lower-cased but
    // keeps its spelling otherwise.
    return channel.isEmpty() ? AppBuildInfo::storeChannel() : channel.toLower();
}

QString AppVersionState::message() const
{
    return serverMessage.shownOr(pleaseUpdate());
}

QString AppVersionState::updateUrl() const
{
    // An address from the server wins. The fallback goes by channelKey(), so a notice that names
    // another channel also changes the store page.
    return storeUrl.isEmpty() ? AppBuildInfo::fallbackStoreUrl(channelKey()) : storeUrl;
}

namespace AppVersionService {

const Observable<AppVersionState>& state()
{
    return processWide<Observable<AppVersionState>>();
}

void applyFromJson(const Json& notice)
{
    const auto text = [&](const char* key) { return notice[key].raw().toString(); };
    // The whole state is replaced, not merged: a text that the new notice lacks becomes empty even
    // if the last one had it. A notice without update_required therefore also lifts an earlier
    // demand to update.
    processWide<Observable<AppVersionState>>().set({
        .updateRequired = notice["update_required"].raw().toBool(),
        .minVersion = text("min_version"),
        .latestVersion = text("latest_version"),
        .storeUrl = text("store_url"),
        .channel = text("channel"),
        .serverMessage = ServerMessage::fromJson(notice),
    });
}

QJsonObject pingPayload()
{
    return {{"version", appVersion()}, {"build", appBuildNumber()}, {"channel", AppBuildInfo::storeChannel()}};
}

QString updateButtonLabel()
{
    for (const auto& [channel, label] : updateLabels) {
        // Reads the state on each call, so the label follows the last notice. A caller that keeps
        // the text must ask again after a change.
        if (state().value().channelKey() == channel)
            return label();
    }
    return defaultUpdateLabel();
}

} // namespace AppVersionService
