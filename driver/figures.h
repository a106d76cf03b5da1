// The sums that the bench makes of what it measured, apart from any display so that they can be checked.
#pragma once

#include "driver/wall_clock.h"
#include "hostview/record/timeline_record.h"

#include <QString>
#include <QStringList>

namespace Figures {

// The longest gap between frames from a moment on for a span, in 60 Hz frames; the whole span if no frame came. A gap
// is counted from the moment itself, not from a frame before it.
double longestStall(const QList<TimelineRecord::Frame>& frames, Micros from, std::chrono::milliseconds span);

// The 99th percentile of the interface thread's time a frame, of the frames after `from` up to `to`; zero for none.
Micros frameTimeP99(const QList<TimelineRecord::Frame>& frames, Micros from, Micros to);

// The median of figures as they were printed: the middle one as it stands, or the mean of the two middle ones.
QString median(const QStringList& figures);

// a / b, in hundredths.
QString ratio(double a, double b);

} // namespace Figures
