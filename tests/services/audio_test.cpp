/*
 * Checks which music plays, when effects sound and how volume and track choices are kept, by
 * reading what a fake audio device recorded. Game focus drives most of it: taking, upgrading or
 * releasing a focus changes the track, the volume and whether toasts may appear. Changes take
 * effect as the test clock moves, so the tests let a second pass before they look.
 */
#include "core/data/preferences.h"
#include "core/platform/app_lifecycle.h"
#include "services/audio/app_audio_bootstrap.h"
#include "services/audio/audio_service.h"
#include "services/audio/casual_lobby_join_tracker.h"
#include "services/audio/hokm_music_service.h"
#include "services/audio/hokm_sound_service.h"
#include "services/audio/one_shot_sounds.h"
#include "services/audio/sound_effects_service.h"
#include "services/focus/game_focus_service.h"
#include "services/toast/app_top_toast.h"
#include "services/vip/vip_subscription_service.h"
#include "support/platform_doubles.h"
#include "support/test_environment.h"

namespace {

using enum GameFocusPhase;

struct Audio : testing::Test {
    // The double is installed by this initialiser, before the constructor body starts the audio
    // services.
    FakeAudio& audio = installDouble<FakeAudio>();

    Audio() { AppAudioBootstrap::init(); }

    static void settle() { testClock().advance(1s); }

    // Reading the track also moves the clock by a second, so put any finer timing before this
    // call.
    QString music() const
    {
        settle();
        return audio.music;
    }

    // Taking the list empties it, so each call counts only the effects since the previous one.
    qsizetype takeEffectCount()
    {
        settle();
        return std::exchange(audio.effects, {}).size();
    }
};

TEST_F(Audio, MusicFollowsTheFocusWithoutTheMenuBreakingIn)
{
    AudioService::holdMenuMusicForSplash();
    // While the splash hold is on, the request for home music is remembered but not played.
    AudioService::startBackgroundMusicOnHome();
    EXPECT_EQ(music(), "");
    AudioService::releaseSplashMenuMusicHold();
    EXPECT_EQ(music(), "menu.mp3");

    auto focus = GameFocusService::acquire(matching);
    settle();
    EXPECT_DOUBLE_EQ(audio.musicVolume, 0.3);
    // The focus is released and taken again without moving the clock, so the menu track gets no
    // chance to start between the two; the list of starts below proves it.
    focus.release();
    HokmMusicService::setActiveLevel(GameplayLevelId::unrivaled);
    focus = GameFocusService::acquire(playing);
    settle();
    EXPECT_EQ(audio.musicVolume, 0.18);
    focus.release();
    settle();
    EXPECT_EQ(audio.musicStarts,
              QStringList({"menu.mp3", "lobby_matching_users.mp3", "bi_raghib_game.mp3", "menu.mp3"}));
}

TEST_F(Audio, TheFocusDismissesToastsAndPlayHoldsThemBack)
{
    AppTopToast::show("before");
    auto focus = GameFocusService::acquire(lobby);
    EXPECT_FALSE(AppTopToast::current().value());
    // Once upgraded, the focus holds back ordinary toasts; they are dropped, and only one marked
    // for play gets through.
    focus.upgrade();
    AppTopToast::show("dropped");
    EXPECT_FALSE(AppTopToast::current().value());
    AppTopToast::show("urgent", {.allowDuringPlay = true});
    EXPECT_TRUE(AppTopToast::current().value());

    focus.release();
    // A release takes effect only when the clock moves, so the focus still reads as active here.
    // Upgrading a released handle must not keep it alive.
    focus.upgrade();
    EXPECT_TRUE(GameFocusService::isActive());
    settle();
    EXPECT_FALSE(GameFocusService::isActive());
}

TEST_F(Audio, AHiddenWindowIsSilent)
{
    const auto focus = GameFocusService::acquire(playing);
    settle();
    appLifecycle().set(AppLifecycleState::paused);
    ClickSoundService::play();
    EXPECT_EQ(takeEffectCount(), 0);
    appLifecycle().set(AppLifecycleState::resumed);
    // Music comes back 400 ms after the window does. It continues rather than restarts, hence the
    // single start.
    testClock().advance(399ms);
    EXPECT_TRUE(audio.musicPaused);
    testClock().advance(1ms);
    EXPECT_FALSE(audio.musicPaused);
    EXPECT_EQ(audio.musicStarts.size(), 1);
}

TEST_F(Audio, OnlyAVipChoosesTheTrackAndAPrivateTableKeepsItsOwn)
{
    // The server's choice is stored although the player is no VIP, but the level's own track plays
    // until VIP time begins.
    HokmMusicService::applyFromServer({}, QJsonObject{{"professional", 7}}, {});
    HokmMusicService::setActiveLevel(GameplayLevelId::professional);
    auto focus = GameFocusService::acquire(playing);
    EXPECT_FALSE(HokmMusicService::selectTrack(3));
    EXPECT_EQ(music(), "advanced_game.mp3");

    VipSubscriptionService::applyFromServer({{Clock::now(), Clock::now().addDays(1)}});
    HokmMusicService::setActiveLevel(GameplayLevelId::professional);
    EXPECT_EQ(music(), "veltorane_hokm_game.mp3");

    // The session track wins for the current match. Choosing track 0 succeeds and is saved, but is
    // heard only in the next match, once the release has ended the session track.
    HokmMusicService::setSessionTrack(2);
    EXPECT_TRUE(HokmMusicService::selectTrack(0));
    EXPECT_EQ(music(), "bi_raghib_game.mp3");
    EXPECT_EQ(Preferences::read("game_music_tracks").text(), R"({"professional":0})");
    focus.release();
    settle();
    focus = GameFocusService::acquire(playing);
    EXPECT_EQ(music(), "mobtadi_game.mp3");
}

TEST_F(Audio, WithMenuMusicOffAMatchIsSilentUntilATrackIsPicked)
{
    AudioService::setBackgroundMusicEnabled(false);
    auto focus = GameFocusService::acquire(playing);
    EXPECT_EQ(music(), "");
    // Picking a track is taken as a wish for music in this match only; the next one is silent
    // again.
    HokmMusicService::selectTrack(0);
    EXPECT_EQ(music(), "mobtadi_game.mp3");
    focus.release();
    EXPECT_EQ(music(), "");
    focus = GameFocusService::acquire(playing);
    EXPECT_EQ(music(), "");
}

TEST_F(Audio, FormerDefaultVolumesAreNotTakenForChoices)
{
    const auto& volume = AudioService::backgroundMusicVolume();
    // A stored 0.1 or 0.6 is replaced by 0.4, while 0.7 is kept as a real choice.
    for (const auto& [stored, expected] : {std::pair(0.7, 0.7), {0.1, 0.4}, {0.6, 0.4}}) {
        // Without removing this mark, init would treat the migration as done and skip it for the
        // later values.
        Preferences::remove("background_music_volume_migrated_40");
        Preferences::write("background_music_volume", stored);
        AudioService::init();
        EXPECT_EQ(volume.value(), expected);
    }
    // Volumes that come from the server must not be announced as the player's choice.
    const auto noPush = AudioService::chosen().subscribe([] { ADD_FAILURE(); });
    // The cases build on each other: 0.6 is ignored while the volume is 0.4, but taken after 0.5
    // has been set. 0.1 is ignored and 3.0 is limited to 1.0.
    for (const auto& [sent, expected] : {std::pair(0.6, 0.4), {0.5, 0.5}, {0.1, 0.5}, {0.6, 0.6}, {3.0, 1.0}}) {
        AudioService::applyFromServer({}, sent);
        AudioService::init();
        EXPECT_EQ(volume.value(), expected) << sent;
    }
}

TEST_F(Audio, ADealIsPacedAndFadesUntilItIsCancelledOrSwitchedOff)
{
    HokmSoundService::playDealBatch(4);
    settle();
    ASSERT_EQ(audio.effects.size(), 4);
    for (int card = 0; card < 4; ++card) {
        // Four cards sound at 48, 210, 372 and 534 ms. The volume falls evenly from 0.67 to 0.54,
        // and each card has its own voice so that sounds can overlap.
        EXPECT_EQ(audio.effects[card].time, 48ms + card * 162ms);
        EXPECT_NEAR(audio.effects[card].volume, 0.67 - card * 0.13 / 3, 1e-9);
        EXPECT_EQ(audio.effects[card].voice, audio.effects[0].voice + card);
    }
    audio.effects.clear();

    // Switching effects off comes last because it would silence any later round. The plus sign
    // turns the lambda into a plain function pointer, so both entries have one type.
    for (void (*interrupt)() : {HokmSoundService::cancelDealBatch, +[] { SoundEffectsService::setEnabled(false); }}) {
        audio.stopped.clear();
        HokmSoundService::playDealBatch(5);
        // At 200 ms only the first card is due, yet two effects are counted: the second is already
        // queued for 210 ms, so an interruption has to stop it as well as cancel the rest.
        testClock().advance(200ms);
        interrupt();
        EXPECT_EQ(takeEffectCount(), 2);
        EXPECT_FALSE(audio.stopped.isEmpty());
    }
}

TEST_F(Audio, EveryEffectHasItsFile)
{
    // The count relies on yourTurn being the last sound in the enum; one added after it would not
    // be tried here.
    constexpr int tableSounds = static_cast<int>(HokmSoundType::yourTurn) + 1;
    for (int type = 0; type < tableSounds; ++type)
        HokmSoundService::play(static_cast<HokmSoundType>(type));
    EXPECT_EQ(takeEffectCount(), tableSounds);
    for (void (*play)() :
         {HokmSoundService::playCollect, CoinSoundService::playEntryDeduction, CoinSoundService::playCoinsAdded,
          CoinSoundService::playFreeRewardClaim, CardEntranceSoundService::play, TimerCountdownSoundService::play}) {
        play();
        EXPECT_EQ(takeEffectCount(), 1);
    }
    MatchResultSoundService::scheduleForDialog(true);
    MatchResultSoundService::scheduleForDialog(false);
    EXPECT_EQ(takeEffectCount(), 2);
}

TEST_F(Audio, JoiningALobbyIsHeardAtMostTwiceAnUpdate)
{
    CasualLobbyJoinTracker tracker;
    // Each letter is a player in that seat and a dot is an empty seat. The first snapshot is
    // silent, a player who changes seats counts as joining, leaving makes no sound, and three
    // newcomers at once give two sounds.
    for (const auto& [seating, sounds] :
         {std::pair("a...", 0), {"ab..", 1}, {"a.b.", 1}, {"a.c.", 1}, {"a...", 0}, {"abcd", 2}}) {
        std::vector<MatchingPlayerSlot> seats;
        for (const QChar id : QString(seating))
            seats.push_back({.userId = id, .isFound = id != '.'});
        tracker.onSnapshot(seats);
        EXPECT_EQ(takeEffectCount(), sounds) << seating;
    }
}

} // namespace
