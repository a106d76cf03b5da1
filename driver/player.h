// A player of the real client: a client of its own on a display, seen only through the scene record that its engine
// writes, and moved only by clicks and keys on that display. The verbs are the rig's, on the real clock.
#pragma once

#include "driver/child_process.h"
#include "driver/fault_log.h"
#include "driver/record_folder.h"
#include "driver/x_display.h"

#include <functional>

class Player {
public:
    struct Options {
        QString name;
        QString program;
        QStringList arguments;
        QMap<QString, std::optional<QString>> environment;
        QString folder; // the record's, and the client's log
    };

    Player(XDisplay& display, FaultLog& faults, Options options);
    ~Player();

    const QString& name() const { return m_options.name; }
    const QString& folder() const { return m_options.folder; }
    XDisplay& display() { return m_display; }
    pid_t pid() const { return m_client->pid(); }
    // A limit for what the client is to do, which the time that a busy machine keeps it waiting does not count towards.
    Deadline deadline(std::chrono::milliseconds span) const { return Deadline(span, pid()); }

    // The client ends and starts again, with what its environment now says.
    void restart(const QMap<QString, std::optional<QString>>& environment = {});
    // Ends the client, and says whether it printed anything but its own records.
    void close();

    SceneRecord::Frame scene() const { return m_record.latest(); }
    QSet<QString> everSeen() const { return m_record.everSeen(); }
    bool seen(const QString& name) const { return shows(scene(), name); }
    // Seen, and a click on it would reach it.
    bool uncovered(const QString& name) const;
    bool hasFlag(const QString& name, const QString& flag) const;
    QString textOf(const QString& name) const;

    // Until one of them is seen: its name. Ends the run if the client ends first.
    std::optional<QString> waitFor(std::chrono::milliseconds limit, const QStringList& names);
    bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);

    enum class Absence { fault, quiet };
    // Clicks the item where a click reaches it, once it is seen, enabled and uncovered. A control that stays covered
    // or disabled is a fault, as is one that never comes unless `absence` is quiet.
    bool click(const QString& name, std::chrono::milliseconds limit = 10s, int which = 0,
               Absence absence = Absence::fault);
    // As click, for what may go by itself before it is clicked, as an offer that closes.
    bool tryClick(const QString& name, std::chrono::milliseconds limit);
    // The first control inside the container whose name starts so, as a tile of a picker.
    bool clickInside(const QString& container, const QString& prefix = {});
    void clickAt(QPoint point) { m_display.clickAt(point); }
    void type(const QString& text) { m_display.type(text); }
    void press(const QString& key) { m_display.press(key); }

    // A fault of the player's own, with a picture of its screen.
    void fault(const QString& what);
    // Ends the run, as nothing more can be seen, when the client has ended.
    void checkAlive();

private:
    void launch();

    XDisplay& m_display;
    FaultLog& m_faults;
    Options m_options;
    RecordFolder m_record;
    std::unique_ptr<ChildProcess> m_client;
};
