#include "services/audio/sound_effects_service.h"

#include "core/data/preferences.h"
#include "core/process_wide.h"
#include "services/audio/sfx_player.h"

namespace SoundEffectsService {
namespace {

const PreferenceKey<bool> enabledKey{"sound_effects_enabled"};

struct State {
    Observable<bool> enabled{true};
    Event<> chosen;
};

State& state()
{
    return processWide<State>();
}

bool switchTo(bool enabled)
{
    if (enabled == state().enabled.value())
        return false;
    state().enabled.set(enabled);
    Preferences::set(enabledKey, enabled);
    if (!enabled)
        SfxPlayer::stopAll();
    return true;
}

} // namespace

void init()
{
    state().enabled.set(Preferences::get(enabledKey).value_or(true));
}

const Observable<bool>& enabled()
{
    return state().enabled;
}

void setEnabled(bool enabled)
{
    if (switchTo(enabled))
        state().chosen.notify();
}

void applyFromServer(std::optional<bool> enabled)
{
    if (enabled)
        switchTo(*enabled);
}

void resetForSignOut()
{
    state().enabled.set(true);
}

const Event<>& chosen()
{
    return state().chosen;
}

} // namespace SoundEffectsService
