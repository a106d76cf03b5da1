// Taking a free reward, from the video that it may ask for to the toast.
#pragma once

#include "core/async/task.h"

enum class FreeRewardKind;

Task<> claimFreeReward(FreeRewardKind kind);
