/*
 * Keeps one running motion for each animation the state calls for, identified by kind and tick.
 * follow() compares wanted() with the running set, while a timer in each motion reports its end
 * and a shared frame subscription announces redraws. A finished motion stays in the map at full
 * progress until the state no longer wants it, so its last picture remains in place. follow() has
 * to run after a change of state and before cards(), which looks up the flights behind the keys.
 */
#include "features/table/cards/table_motions.h"

#include "core/async/frames.h"
#include "features/table/cards/flying_cards.h"
#include "features/table/geometry/won_trick_piles.h"
#include "hokm/layout/hokm_deal_motion.h"
#include "services/audio/hokm_sound_service.h"

namespace {

constexpr auto collectDuration = 1300ms;
constexpr auto handScoreCollectDuration = 880ms;
constexpr auto celebrationDuration = 760ms;

bool hasPiles(const HokmGameState& state)
{
    return std::ranges::any_of(TableSide::allIn(state), [&](TableSide side) { return side.tricks(state) > 0; });
}

} // namespace

TableMotions::TableMotions(const TableScene& scene)
    : m_scene(scene)
{
}

void TableMotions::follow()
{
    const auto active = wanted();
    std::erase_if(m_motions, [&](const auto& entry) { return !active.contains(entry.first); });
    for (const auto& [key, duration] : active) {
        // A motion already under way keeps its start and duration, even if wanted() now gives
        // another length.
        const auto running = m_motions.find(key);
        if (running == m_motions.end())
            start(key, duration);
        // After a reconnection the match may wait anew for an animation that has ended meanwhile.
        else if (!running->second.end.isActive())
            reportEnd(key.first, running->second, 0ms);
    }
}

CardSprites TableMotions::cards() const
{
    CardSprites all;
    for (const auto& [key, motion] : m_motions)
        all << cardsOf(key, motion.progress());
    // Overwrites the z values set by the single flights. The map is sorted by kind, then tick, so
    // a later batch of a deal lies above an earlier one.
    for (int z = 0; auto& card : all)
        card.z = z++;
    return all;
}

std::optional<double> TableMotions::progressOf(MotionKind kind) const
{
    // Looks up tick 0, the key of the kinds that have no tick of their own.
    const auto found = m_motions.find({kind, 0});
    return found == m_motions.end() ? std::nullopt : std::optional(found->second.progress());
}

Milliseconds TableMotions::timeInto(MotionKind kind) const
{
    const auto found = m_motions.find({kind, 0});
    return found == m_motions.end() ? 0ms : found->second.time();
}

// What is placed now is seen with the next frame.
Milliseconds TableMotions::Motion::time() const
{
    // Capped at the duration, so a finished motion stays at its end. A fresh one already reads one
    // frame in.
    return std::min(Clock::elapsed() + Frames::interval - startedAt, duration);
}

double TableMotions::Motion::progress() const
{
    return duration > 0ms ? double(time().count()) / double(duration.count()) : 1;
}

std::map<TableMotions::Key, Milliseconds> TableMotions::wanted() const
{
    using enum MotionKind;
    const auto& state = m_scene.state;
    std::map<Key, Milliseconds> motions;

    // Leaves room for the last card: 13 cards give 884 ms, while the one for slot 12 arrives at
    // 856 ms.
    if (m_scene.isIn(HokmPhase::sortingHands) && state.table.sortSlotTargets)
        motions[{handSort, 0}] = sortSlide + sortDelayPerSlot * m_scene.cardsHeldBy(HokmSeat::you);
    if (m_scene.isIn(HokmPhase::handWinCelebrate) && state.table.handScoreCollect
        && state.table.handScoreCollect->delta != 0)
        motions[{handWinCelebrate, 0}] = celebrationDuration;
    if (state.table.trickCollectAnimating())
        motions[{trickCollect, 0}] = collectDuration;
    // With nothing to show, the motion still lasts one frame, so that its end is reported to
    // whoever waits for it. The same goes for the round's tricks below.
    if (m_scene.isIn(HokmPhase::handScoreCollect))
        motions[{handScoreCollect, 0}] = TableSide::scoringIn(state) ? handScoreCollectDuration : Frames::interval;
    if (m_scene.isIn(HokmPhase::roundTricksCollect))
        motions[{roundTricksCollect, 0}] = hasPiles(state) ? collectDuration : Frames::interval;
    if (state.isDealFlying()) {
        for (const auto& flight : state.activeDealFlights()) {
            motions[{deal, flight.dealTick}] = HokmFanLayout::dealCardBatchMotionDuration(
                {static_cast<int>(flight.cards.size()), flight.handStartIndex, flight.seat});
        }
    }
    if (state.isSlamCollectFlying()) {
        const auto& collect = *state.table.slamCollect;
        motions[{slamCollect, collect.tick}] =
            HokmFanLayout::slamCollectBatchDuration(static_cast<int>(collect.cards.size()));
    }
    if (const auto flight = m_scene.playFlight())
        motions[{play, flight->tick}] = flight->duration;
    return motions;
}

void TableMotions::start(Key key, Milliseconds duration)
{
    const auto kind = key.first;
    auto& motion = m_motions[key];
    // Time and duration are set before the first redraw, since progress() depends on both.
    motion.startedAt = Clock::elapsed();
    motion.duration = duration;
    reportEnd(kind, motion, duration);
    if (kind == MotionKind::trickCollect || (kind == MotionKind::roundTricksCollect && hasPiles(m_scene.state)))
        HokmSoundService::playCollect();
    // One subscription serves all motions, and is taken out again if advance() has cancelled it.
    if (!m_everyFrame.isActive())
        m_everyFrame = Frames::onEvery([this] { advance(); });
}

void TableMotions::reportEnd(MotionKind kind, Motion& motion, Milliseconds delay)
{
    motion.end.start(delay, [this, kind] { m_ended.notify(kind); });
}

CardSprites TableMotions::cardsOf(Key key, double t) const
{
    // The first four kinds bring no cards of their own; sorting, for instance, is drawn by
    // PlayerHand from timeInto().
    switch (key.first) {
    case MotionKind::handSort:
    case MotionKind::handWinCelebrate:
    case MotionKind::trumpShake:
    case MotionKind::tableShake:
        break;
    case MotionKind::trickCollect:
        return FlyingCards::trickCollect(m_scene, t);
    case MotionKind::handScoreCollect:
        return FlyingCards::handScoreCollect(m_scene, t);
    case MotionKind::roundTricksCollect:
        return FlyingCards::roundTricksCollect(m_scene, t);
    case MotionKind::deal: {
        // The lookup relies on follow() having dropped the keys whose flight has left the state.
        // The slam and play cases rely on it too.
        const auto flights = m_scene.state.activeDealFlights();
        return FlyingCards::deal(m_scene, *std::ranges::find(flights, key.second, &HokmDealFlight::dealTick), t);
    }
    case MotionKind::slamCollect:
        return FlyingCards::slamCollect(m_scene, *m_scene.state.table.slamCollect, t);
    case MotionKind::play:
        return FlyingCards::play(m_scene, *m_scene.playFlight(), t);
    }
    return {};
}

void TableMotions::advance()
{
    // The exact comparison works because time() is capped at the duration, and a number divided by
    // itself is 1. The notification still follows the cancelling, so the final frame gets drawn.
    if (std::ranges::all_of(m_motions, [](const auto& entry) { return entry.second.progress() == 1; }))
        m_everyFrame.cancel();
    m_advanced.notify();
}
