#include "services/audio/hokm_sound_service.h"

#include "core/async/generation.h"
#include "core/async/waiting.h"
#include "core/process_wide.h"
#include "hokm/layout/hokm_deal_motion.h"
#include "services/audio/sfx_player.h"

#include <array>
#include <cmath>

namespace HokmSoundService {
namespace {

struct Sound {
    const char* asset;
    double volume;
};

// In the order of HokmSoundType.
constexpr auto sounds = std::to_array<Sound>({
    {"sounds/click.wav", 0.7},
    {"sounds/music/slapping_a_card_onto_the_table.mp3", 0.8},
    {"sounds/click.wav", 0.45},
    {"sounds/music/when_change_or_set_hakem.mp3", 1},
    {"sounds/music/upon_the_selection_of_the_ruling.mp3", 1},
    {"sounds/music/the_sound_of_calling_the_trump_in_the_game.mp3", 1},
    {"sounds/music/the_sound_of_calling_the_trump_in_the_game_type_2.mp3", 1},
    {"sounds/music/win_a_round_cards.mp3", 0.95},
    {"sounds/music/losse_a_round_cards.mp3", 0.95},
    {"sounds/music/start_game_after_sending_all_cards.mp3", 0.9},
    {"sounds/music/its_your_turn.mp3", 0.85},
});

constexpr double firstCardVolume = 0.67;
constexpr double lastCardVolume = 0.54;
constexpr double singleCardVolume = 0.64;

struct State {
    SfxPlayerPool dealPool{5, "sounds/music/the_sound_of_dealing_cards.mp3", firstCardVolume};
    SfxPlayerPool collectPool{4, "sounds/music/collecting_the_cards.mp3", 0.85};
    std::map<QString, SfxPlayer> byAsset;
    Generation dealBatches;
};

State& state()
{
    return processWide<State>();
}

double dealVolume(int card, int count)
{
    return count == 1 ? singleCardVolume : std::lerp(firstCardVolume, lastCardVolume, card / (count - 1.0));
}

Task<> deal(int count)
{
    const auto ticket = state().dealBatches.current();
    state().dealPool.prepare();
    for (int card = 0; card < count; ++card) {
        co_await sleepFor(card == 0 ? HokmFanLayout::dealLeadIn : HokmFanLayout::dealCardGap(count));
        if (ticket.isStale() || !SfxPlayer::canPlay())
            co_return;
        state().dealPool.play(dealVolume(card, count));
    }
}

} // namespace

void play(HokmSoundType type)
{
    const auto& [asset, volume] = sounds.at(static_cast<std::size_t>(type));
    state().byAsset.try_emplace(asset, asset).first->second.play(volume);
}

void playCollect()
{
    state().collectPool.play();
}

void playDealBatch(int count)
{
    if (SfxPlayer::canPlay())
        deal(count);
}

void cancelDealBatch()
{
    state().dealBatches.advance();
    state().dealPool.stopAll();
}

} // namespace HokmSoundService
