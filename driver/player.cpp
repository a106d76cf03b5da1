/*
 * Drives one client as a person would: it looks at the scene, waits, and clicks at points on the
 * display. The waits look again and again until a deadline and check between looks that the client
 * still lives, so a dead client ends the run by DriverError rather than by a timeout. What goes
 * wrong is written as a fault into the player's own record, mostly with a picture, and the caller
 * gets false or nothing back.
 */
#include "driver/player.h"

#include "driver/driver_error.h"

#include <QDir>
#include <QFile>

namespace {

// Also the least time for which a control must hold still before click() presses it.
constexpr auto lookAgain = 100ms;

// Records that the client prints of its own, which are no fault.
constexpr auto ownRecord = "AppLogger: ";

} // namespace

Player::Player(XDisplay& display, FaultLog& faults, Options options)
    : m_display(display)
    , m_faults(faults)
    , m_options(std::move(options))
    , m_record(m_options.folder)
{
    // The folder has to exist before launch(), as the client's log is opened in it.
    QDir().mkpath(m_options.folder);
    m_faults.follow(m_options.folder);
    launch();
}

Player::~Player() = default;

void Player::launch()
{
    m_record.forgetLatest();
    auto environment = m_options.environment;
    environment.insert("DISPLAY", m_display.name());
    environment.insert(RecordFolder::variable(), m_options.folder);
    m_client = ChildProcess::start(
        m_options.program,
        {.arguments = m_options.arguments, .environment = environment, .log = m_options.folder + "/client.log"});
}

// The changes are merged into the options, so they last through later restarts too; a name with no
// value removes that variable. The old client is ended first because both use the same folder and
// log.
void Player::restart(const QMap<QString, std::optional<QString>>& environment)
{
    m_client->end();
    m_options.environment.insert(environment);
    launch();
}

void Player::close()
{
    // Ended before the log is read, so that its last words are in it.
    m_client->end();
    QFile log(m_options.folder + "/client.log");
    if (!log.open(QIODevice::ReadOnly))
        return;
    // The log is appended to across restarts, so this covers every client run in the folder; the
    // first three lines that are not the client's own records are enough for one fault.
    QStringList printed;
    for (const auto& line : QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts))
        if (!line.startsWith(ownRecord) && printed.size() < 3)
            printed.append(line);
    if (!printed.isEmpty())
        m_faults.add(m_record, name(), "the client printed: " + printed.join(" / "), {});
}

bool Player::uncovered(const QString& name) const
{
    // Kept in a local because `item` points into it.
    const auto frame = scene();
    const auto* item = findIn(frame, name);
    return item && !item->cover;
}

bool Player::hasFlag(const QString& name, const QString& flag) const
{
    const auto frame = scene();
    const auto* item = findIn(frame, name);
    return item && item->has(flag);
}

// Gives the same empty text for an item that is not there as for one without text.
QString Player::textOf(const QString& name) const
{
    const auto frame = scene();
    const auto* item = findIn(frame, name);
    return item ? item->text : QString();
}

// All names are looked for in one scene, and when several are shown the earliest in the list wins.
std::optional<QString> Player::waitFor(std::chrono::milliseconds limit, const QStringList& names)
{
    std::optional<QString> found;
    waitUntil(
        [&] {
            const auto frame = scene();
            for (const auto& name : names) {
                if (shows(frame, name)) {
                    found = name;
                    return true;
                }
            }
            return false;
        },
        limit);
    return found;
}

bool Player::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto limitOfWait = deadline(limit);
    // The leading :: picks the free function, which this member would otherwise hide. checkAlive()
    // may throw out of the wait.
    if (::waitUntil(condition, limitOfWait, [this] { checkAlive(); }))
        return true;
    limitOfWait.judgeable(name());
    return false;
}

bool Player::click(const QString& name, std::chrono::milliseconds limit, int which, Absence absence)
{
    const auto limitOfClick = deadline(limit);
    std::optional<SceneRecord::Item> last;
    while (!limitOfClick.passed()) {
        const auto before = last;
        // An item that is not there comes back as a default one, so from here on an empty name
        // means absent.
        last = scene().named(name).value(which);
        // A player clicks what has come to rest: a control that still slides in with its page would be missed where
        // it was a look ago.
        const bool atRest = before && before->area == last->area && before->grip == last->grip;
        // The first look can never click, as there is no earlier one to compare with; at least two
        // looks with the same area and grip are needed.
        if (!last->name.isEmpty() && last->clickable && !last->cover && !last->has("disabled") && atRest) {
            clickAt(last->grip);
            return true;
        }
        checkAlive();
        pause(lookAgain);
    }
    // What may be missing without a fault needs no judgement.
    if (absence == Absence::fault || (last && !last->name.isEmpty()))
        limitOfClick.judgeable(this->name());
    const auto waited = " in " + limitOfClick.words();
    // The reason is taken from the last look alone. Absence::quiet silences only a missing item:
    // one that is covered or disabled is a fault either way.
    if (!last || last->name.isEmpty()) {
        if (absence == Absence::fault)
            fault(name + " was never shown" + waited);
    } else if (last->cover) {
        fault(name + " is covered by " + *last->cover + waited);
    } else {
        fault(name + " does not take clicks (" + (last->flags.isEmpty() ? "-" : last->flags.join(',')) + ')' + waited);
    }
    return false;
}

// Returns at once when the item is not on show, and stays quiet if it goes away between the look
// and the click.
bool Player::tryClick(const QString& name, std::chrono::milliseconds limit)
{
    return seen(name) && click(name, limit, 0, Absence::quiet);
}

bool Player::clickInside(const QString& container, const QString& prefix)
{
    const auto frame = scene();
    const auto* box = findIn(frame, container);
    if (box) {
        // Only what is drawn after the container can lie on it.
        for (const auto& item : frame.items.mid(box - frame.items.constData() + 1)) {
            // The borders do not count: in a box from 100 to 150, a grip at 100 or 150 is outside.
            const bool inside = item.grip.x() > box->area.left() && item.grip.x() < box->area.x() + box->area.width()
                && item.grip.y() > box->area.top() && item.grip.y() < box->area.y() + box->area.height();
            // A picker's own ways out are no tile of it.
            if (item.clickable && !item.cover && inside && item.name.startsWith(prefix)
                && !item.name.startsWith("close") && !item.name.startsWith("messageTab")) {
                clickAt(item.grip);
                return true;
            }
        }
    }
    fault("nothing to press inside " + container);
    return false;
}

void Player::fault(const QString& what)
{
    // Shared by all players, so no two pictures of a run get the same number.
    static int pictures = 0;
    const auto picture = QString("%1/driver-%2.png").arg(m_options.folder).arg(++pictures);
    m_faults.add(m_record, name(), what, m_display.picture(picture) ? picture : QString());
}

void Player::checkAlive()
{
    if (m_client->running())
        return;
    // Recorded before the throw, so that the player's record tells of the end even though the run
    // stops here.
    fault("the client ended");
    throw DriverError(name() + "'s client ended");
}
