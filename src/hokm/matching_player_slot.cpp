/*
 * Turns lobby slots into the players of a table. A full four-player lobby is taken as already
 * being in seat order; otherwise the slots are arranged by role and gaps are filled. Each seat
 * then takes the slot at its own position, with defaults for unknown details.
 */
#include "hokm/matching_player_slot.h"

#include "core/text/localized_text.h"
#include "hokm/hokm_match_config.h"

namespace {

using enum MatchingPlayerRole;

// Indexed by the role's value, so the order must follow MatchingPlayerRole.
constexpr std::array<LocalizedText, 3> roleLabels{{
    {"شما", "You", "أنت", "Sen"},
    {"حریف شما", "Your opponent", "خصمك", "Rakibin"},
    {"شریک شما", "Your partner", "شريكك", "Partnerin"},
}};

MatchingPlayerSlot firstWithRole(const MatchingSlots& matched, MatchingPlayerRole role, const char* placeholderName)
{
    const auto found = std::ranges::find(matched, role, &MatchingPlayerSlot::role);
    return found == matched.end() ? MatchingPlayerSlot{.role = role, .name = placeholderName} : *found;
}

MatchingSlots seatedByRole(const MatchingSlots& matched, bool isThreePlayer)
{
    auto opponents = matched;
    opponents.removeIf([](const MatchingPlayerSlot& slot) { return slot.role != opponent || !slot.isFound; });

    // value() gives an empty slot when an opponent has not been found, and playerFrom() then
    // supplies the default name and picture.
    MatchingSlots seated{firstWithRole(matched, you, "شما"), opponents.value(0), opponents.value(1)};
    if (!isThreePlayer)
        seated.insert(2, firstWithRole(matched, partner, "یار"));
    return seated;
}

HokmPlayer playerFrom(const MatchingPlayerSlot& slot, HokmSeat seat)
{
    return {
        .seat = seat,
        .displayName = slot.name.isEmpty() ? HokmPlayer::defaultName : slot.name,
        .avatarAsset = slot.avatarAsset.isEmpty() ? HokmPlayer::defaultAvatar : slot.avatarAsset,
        .level = slot.level.value_or(1),
        .coins = slot.coins.value_or(0),
        .cups = slot.cups.value_or(0),
        .isHuman = seat == HokmSeat::you,
        .isVip = slot.isVip,
    };
}

} // namespace

QString label(MatchingPlayerRole role)
{
    return roleLabels[static_cast<std::size_t>(role)]();
}

QList<HokmPlayer> MatchingPlayersData::fromMatchingSlots(const MatchingSlots& matched, bool isThreePlayer)
{
    const HokmMatchConfig config{.isTeamGame = !isThreePlayer};
    const bool inSeatOrder = config.isTeamGame && matched.size() >= config.seatCount();
    const auto seated = inSeatOrder ? matched : seatedByRole(matched, isThreePlayer);

    QList<HokmPlayer> players;
    // The number of players so far is the index of the next slot, so the slots must be in the
    // order of config.seats().
    for (const auto seat : config.seats())
        players << playerFrom(seated[players.size()], seat);
    return players;
}
