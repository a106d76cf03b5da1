// How far the player is into a match. While a match screen is open the rest of the client steps back.
#pragma once

#include "core/async/observable.h"

// In rising order: the phase of the client is the highest among the open handles.
enum class GameFocusPhase { none, lobby, matching, playing };

// A match screen's claim on the focus, which ends with the handle.
class [[nodiscard]] GameFocusHandle {
public:
    GameFocusHandle() = default;
    explicit GameFocusHandle(GameFocusPhase phase);
    GameFocusHandle(GameFocusHandle&& other) noexcept;
    GameFocusHandle& operator=(GameFocusHandle&& other) noexcept;
    ~GameFocusHandle();

    // Raises the claim to `playing`. Both do nothing once the handle is released.
    void upgrade();
    void release();

private:
    int m_id = 0;
};

namespace GameFocusService {

GameFocusHandle acquire(GameFocusPhase phase);

// Rises at once, and falls a frame after a release, so that it does not dip between two match screens.
const Observable<GameFocusPhase>& phase();
bool isActive();
bool isPlaying();

} // namespace GameFocusService
