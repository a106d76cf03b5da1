/*
 * Turns a level and the slots known so far into the cards of the matching board. The level picks
 * one of two fixed tables of places, and each place is joined with its slot, or with an empty slot
 * of the place's own role where there is none. Cards still being searched also get a run of faces
 * to show.
 */
#include "features/matching/matching_seats.h"

#include "core/platform/render_quality.h"
#include "hokm/hokm_match_config.h"
#include "services/profile/profile_avatar_catalog.h"

#include <QRandomGenerator>

#include <span>

namespace {

using enum MatchingPlayerRole;

struct Place {
    int slot;
    MatchingPlayerRole role;
    QPointF cell;
    QPointF direction;
};

// The order here is the order of entrance and gives each card its index, while the slot number
// says which player sits there.
constexpr std::array fourPlaces{Place{0, you, {0, 0}, {1, -1}}, Place{1, opponent, {1, 0}, {-1, -1}},
                                Place{2, partner, {0, 1}, {1, 1}}, Place{3, opponent, {1, 1}, {-1, 1}}};
// Entrance order and slot number differ here: the second card, with index 1, shows slot 2.
constexpr std::array threePlaces{Place{0, opponent, {0.5, 0}, {0, -1}}, Place{2, you, {0, 1}, {1, 1}},
                                 Place{1, opponent, {1, 1}, {-1, 1}}};

constexpr double approachDistance = 1.14;
constexpr int reducedCarouselLength = 12;
constexpr int shortestCarouselStep = 70;
constexpr int carouselStepSpread = 50;

// Each place has an order and a pace of its own, which are the same every time.
void addCarousel(MatchingSeat& seat, int place)
{
    // The fixed seed (104729 for place 0, 112648 for place 1) keeps a rebuilt card equal to the
    // previous one, as MatchingSeat compares its carousel too.
    QRandomGenerator random(place * 7919 + 104729);
    auto faces = ProfileAvatarCatalog::allAssetPaths();
    // Cut before the shuffle, so each place draws on the same first twelve images.
    if (RenderQuality::reducedEffects())
        faces = faces.mid(0, reducedCarouselLength);
    std::shuffle(faces.begin(), faces.end(), random);
    // The bound is exclusive, which gives 70 to 119 milliseconds.
    seat.carouselStep = shortestCarouselStep + random.bounded(carouselStepSpread);
    std::rotate(faces.begin(), faces.begin() + random.bounded(faces.size()), faces.end());
    seat.carousel = faces;
}

} // namespace

std::vector<MatchingSeat> matchingSeats(const GameplayLevel& level, const MatchingSlots& players)
{
    const auto places = HokmMatchConfig::fromLevel(level).isThreePlayer() ? std::span<const Place>(threePlaces)
                                                                          : std::span<const Place>(fourPlaces);
    std::vector<MatchingSeat> seats;
    for (const auto& place : places) {
        const auto index = static_cast<int>(seats.size());
        const auto slot = players.value(place.slot, {.role = place.role});
        // Until a user id arrives the role's name stands in, so the id changes once the place is
        // taken. The index keeps two opponents apart while both are still unknown.
        const auto occupant = slot.userId.isEmpty() ? matchingRoleNames.nameOf(slot.role) : slot.userId;
        // The reference holds only until the next emplace_back, which may move the vector's
        // storage.
        auto& seat = seats.emplace_back(MatchingSeat{
            .id = QString("seat-%1-%2").arg(index).arg(occupant),
            .cell = place.cell,
            .approach = place.direction * approachDistance,
            .roleLabel = label(slot.role),
            .found = slot.isFound,
            .name = slot.name,
            .avatar = slot.avatarAsset,
            .playerLevel = slot.level.value_or(0),
            .vip = slot.isFound && slot.isVip,
        });
        if (!seat.found)
            addCarousel(seat, index);
    }
    return seats;
}
