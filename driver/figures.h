// The sums that the bench makes of what it measured, apart from any display so that they can be checked.
#pragma once

#include "driver/wall_clock.h"
#include "hostview/record/timeline_record.h"

#include <QMap>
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

// A look at a program's threads, by their ids: each one's name and how often it has been switched out, having gone to
// sleep or been preempted, which is how often it has been woken since it started.
struct Thread {
    QString name;
    qint64 switches = 0;
};
using Threads = QMap<qint64, Thread>;

// How often the threads of each name were woken a second between two looks. A thread that came between them counts
// from nothing; one that went takes its last wakeups with it, which at rest it does not have.
QMap<QString, double> wakeupsByThread(const Threads& before, const Threads& after, Micros span);

} // namespace Figures
