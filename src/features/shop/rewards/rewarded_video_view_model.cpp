/*
 * Gives the view the video's address as text, and mutes the video when the player has turned sound
 * effects off; the music setting plays no part.
 */
#include "features/shop/rewards/rewarded_video_view_model.h"

#include "services/audio/sound_effects_service.h"

RewardedVideoViewModel::RewardedVideoViewModel(const QUrl& video)
    : ScreenViewModel(
          {.view = "Shop/RewardedVideoDialog", .kind = ScreenOptions::Kind::dialog, .veil = 0.94, .dismissible = false})
    , m_source(video.toString())
{
}

bool RewardedVideoViewModel::muted() const
{
    return !SoundEffectsService::enabled().value();
}
