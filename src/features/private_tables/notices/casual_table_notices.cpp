/*
 * Turns deadlines into lines of text that count down. The setters store what they are given and
 * then call planTicks(), which keeps a one-second timer running only while there is a notice and
 * the page is uncovered. A tick changes no data: it emits changed(), and the getters build their
 * texts anew when they are read.
 */
#include "features/private_tables/notices/casual_table_notices.h"

#include "core/text/formats.h"
#include "core/text/localized_text.h"
#include "core/text/outside_text.h"

namespace {

constexpr auto redrawPeriod = 1s;

constexpr LocalizedText hostOfflineLine{
    .fa = "%1 تا بسته شدن میز بازی",
    .en = "%1 until the table closes",
    .ar = "%1 حتى إغلاق الطاولة",
    .tr = "Masanın kapanmasına %1",
};
constexpr LocalizedText leftTheGame{
    .fa = "%1 خروج زد",
    .en = "%1 left the game",
    .ar = "%1 غادر اللعبة",
    .tr = "%1 oyundan ayrıldı",
};
constexpr LocalizedText gameClosesIn{
    .fa = "بسته شدن بازی تا %1",
    .en = "Game closes in %1",
    .ar = "تُغلق اللعبة خلال %1",
    .tr = "Oyun %1 içinde kapanıyor",
};
constexpr LocalizedText waitingToReconnect{
    .fa = "کاربر %1 در انتظار وصل شدن مجدد",
    .en = "Waiting for %1 to reconnect",
    .ar = "في انتظار عودة %1 للاتصال",
    .tr = "%1 için yeniden bağlantı bekleniyor",
};

qint64 secondsLeft(const QDateTime& until, const QDateTime& now)
{
    // Whole seconds, rounded down: 1999 ms left give 1. A time already past gives 0, not a
    // negative count.
    return std::max<qint64>(0, now.msecsTo(until) / 1000);
}

} // namespace

CasualTableNoticesViewModel::CasualTableNoticesViewModel() = default;

void CasualTableNoticesViewModel::setHostOfflineCloseAt(std::optional<QDateTime> closeAt)
{
    update(m_hostOfflineCloseAt, std::move(closeAt));
    planTicks();
}

void CasualTableNoticesViewModel::setHold(std::optional<CasualLeaveClosing> closing, QList<CasualDisconnectWait> waits)
{
    update(m_closing, std::move(closing));
    update(m_waits, std::move(waits));
    planTicks();
}

void CasualTableNoticesViewModel::setCovered(bool covered)
{
    // std::exchange stores the new state and returns the old one, so a repeated call ends here
    // without a redraw.
    if (std::exchange(m_covered, covered) == covered)
        return;
    // The texts have stood still while the timer was stopped, so they are redrawn at once.
    if (!covered)
        Q_EMIT changed();
    planTicks();
}

void CasualTableNoticesViewModel::planTicks()
{
    // Depends on the cover and on both notices, so each setter must call this after storing its
    // change.
    if (m_covered || (!m_hostOfflineCloseAt && !holdActive()))
        return m_tick.stop();
    // A running timer is left alone. Restarting it on each update would put off the next redraw,
    // and frequent updates could hold it off for good.
    if (!m_tick.isActive())
        m_tick.startRepeating(redrawPeriod, [this] { Q_EMIT changed(); });
}

QString CasualTableNoticesViewModel::hostOffline() const
{
    if (!m_hostOfflineCloseAt)
        return {};
    return hostOfflineLine(hostOfflineTimeLeft(*m_hostOfflineCloseAt, Clock::now()));
}

QString CasualTableNoticesViewModel::leaver() const
{
    return m_closing ? leftTheGame(OutsideText::inSentence(m_closing->name)) : QString();
}

QString CasualTableNoticesViewModel::closesIn() const
{
    return m_closing ? gameClosesIn(formatWithThousandsSeparator(m_closing->remainingSeconds())) : QString();
}

QVariantList CasualTableNoticesViewModel::waits() const
{
    QVariantList list;
    for (const auto& wait : m_waits) {
        list << QVariant::fromValue(ReconnectWait{.line = waitingToReconnect(OutsideText::inSentence(wait.name)),
                                                  .timeLeft = reconnectTimeLeft(wait.deadline, Clock::now())});
    }
    return list;
}

QString CasualTableNoticesViewModel::hostOfflineTimeLeft(const QDateTime& closeAt, const QDateTime& now)
{
    const auto seconds = secondsLeft(closeAt, now);
    // Only the seconds are padded: 125 seconds give 2:05.
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

QString CasualTableNoticesViewModel::reconnectTimeLeft(const QDateTime& deadline, const QDateTime& now)
{
    const auto seconds = secondsLeft(deadline, now);
    // There is no hours part, so the minutes run on: 3725 seconds give 62:05.
    return QString("%1:%2").arg(seconds / 60, 2, 10, QChar('0')).arg(seconds % 60, 2, 10, QChar('0'));
}
