// Runs the animations that the state of the table asks for. They run on the clock, not in the view, so they end on time
// while the window is hidden or resized: the match waits for them.
#pragma once

#include "core/async/event.h"
#include "core/async/timer.h"
#include "features/table/cards/card_sprite.h"
#include "services/match/motion_kind.h"

#include <map>

struct TableScene;

class TableMotions {
public:
    static constexpr Milliseconds sortSlide = 520ms;
    static constexpr Milliseconds sortDelayPerSlot = 28ms;

    explicit TableMotions(const TableScene& scene);

    // After a change of state: starts what has become active or has a new tick, and drops what the state has left.
    void follow();

    CardSprites cards() const;
    // Nothing unless it is active.
    std::optional<double> progressOf(MotionKind kind) const;
    Milliseconds timeInto(MotionKind kind) const;

    const Event<>& advanced() const { return m_advanced; }
    const Event<MotionKind>& ended() const { return m_ended; }

private:
    // The kind and the tick.
    using Key = std::pair<MotionKind, int>;

    struct Motion {
        Milliseconds startedAt{};
        Milliseconds duration{};
        Timer end;

        Milliseconds time() const;
        double progress() const;
    };

    std::map<Key, Milliseconds> wanted() const;
    void start(Key key, Milliseconds duration);
    void reportEnd(MotionKind kind, Motion& motion, Milliseconds delay);
    CardSprites cardsOf(Key key, double t) const;
    void advance();

    const TableScene& m_scene;
    std::map<Key, Motion> m_motions;
    Subscription m_everyFrame;
    Event<> m_advanced;
    Event<MotionKind> m_ended;
};
