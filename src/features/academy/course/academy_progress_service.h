// How far the player has come in the academy. It is kept on this device; only the final reward is the server's.
#pragma once

#include "core/async/event.h"
#include "core/async/task.h"

#include <QString>

struct AcademyLesson;

namespace AcademyProgressService {

inline constexpr int xpPerLesson = 25;

const Event<>& changed();

bool isCompleted(const QString& lessonId);
// Answers the experience that it earned: none the second time.
int completeLesson(const QString& lessonId);
// From 0 to 1. It only ever rises.
double readingProgress(const QString& lessonId);
void setReadingProgress(const QString& lessonId, double progress);
bool isBookmarked(const QString& lessonId);
void toggleBookmark(const QString& lessonId);

int completedCount();
// The first lesson of the path that is not completed; null when all are.
const AcademyLesson* currentLesson();
bool isUnlocked(const AcademyLesson& lesson);

bool rewardClaimed();
Task<> refreshRewardStatus();
// Answers the experience that the server granted.
Task<std::optional<int>> claimReward();

} // namespace AcademyProgressService
