/*
 * Shows the music service's state to the view and hands the player's choices back to it. Nothing
 * is kept here: the getters ask the services anew after each change that the constructor follows.
 */
#include "features/table/social/sound_control_view_model.h"

#include "services/audio/hokm_music_service.h"
#include "services/navigation/navigator.h"
#include "services/vip/vip_subscription_service.h"

SoundControlViewModel::SoundControlViewModel(QObject* parent)
    : ViewModel(parent)
{
    follow(HokmMusicService::enabled(), HokmMusicService::selectedTrack(), HokmMusicService::activeLevelId(),
           VipSubscriptionService::subscription());
}

bool SoundControlViewModel::musicOn() const
{
    return HokmMusicService::enabled().value();
}

int SoundControlViewModel::trackCount()
{
    return HokmMusicService::trackCount;
}

int SoundControlViewModel::activeTrack() const
{
    const int track = HokmMusicService::selectedTrack().value();
    // Also -1 when the selected track may not be selected, so the view marks no track then.
    return musicOn() && HokmMusicService::canSelectTrack(track) ? track : -1;
}

QVariantList SoundControlViewModel::trackLocks() const
{
    QVariantList locks;
    // While the music is off no track shows a lock.
    for (int track = 0; track < trackCount(); ++track)
        locks << (musicOn() && !HokmMusicService::canSelectTrack(track));
    return locks;
}

void SoundControlViewModel::toggleMusic()
{
    HokmMusicService::setEnabled(!musicOn());
}

void SoundControlViewModel::chooseTrack(int track)
{
    // With the music off a tap does nothing; selectTrack() is not even called. A refused track
    // leads to the VIP dialog.
    if (musicOn() && !HokmMusicService::selectTrack(track))
        Navigator::push(Routes::vipDialog);
}
