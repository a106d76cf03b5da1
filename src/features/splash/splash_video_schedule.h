// Which of the twelve videos, and which tip, the splash has on a given day.
#pragma once

#include <QDate>

namespace SplashVideoSchedule {

// From 0 to 11.
int videoIndexOn(QDate day);
QString videoPathOn(QDate day);
QString tipOn(QDate day);

} // namespace SplashVideoSchedule
