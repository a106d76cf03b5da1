/*
 * Derives the video and the tip from the date alone, so a day has the same pair on each start.
 */
#include "features/splash/splash_video_schedule.h"

#include "widgets/theme/app_assets.h"

namespace SplashVideoSchedule {
namespace {

const QDate cycleEpoch(2026, 6, 26);
constexpr int videoCount = 12;

constexpr std::array tips{
    "در بازی ۳ نفره، فقط برای خودت رقابت کن و امتیاز بگیر",
    "از فروشگاه، کارت دلخواهت را انتخاب کن",
    "از فروشگاه، میز موردعلاقه‌ات را خریداری کن",
    "امتیازها و افتخاراتت را با دوستانت به اشتراک بگذار",
};

} // namespace

int videoIndexOn(QDate day)
{
    // The second remainder keeps days before the epoch in range: one day earlier gives -1, then
    // 11.
    return static_cast<int>((cycleEpoch.daysTo(day) % videoCount + videoCount) % videoCount);
}

QString videoPathOn(QDate day)
{
    return AppAssets::splashVideoPath(videoIndexOn(day) + 1);
}

QString tipOn(QDate day)
{
    return tips[videoIndexOn(day) % tips.size()];
}

} // namespace SplashVideoSchedule
