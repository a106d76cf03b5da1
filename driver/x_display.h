// An Xvfb display of a player's own, and the input that a player gives on it: a click, a key, typed text. Everything
// the driver does to a program it does here, by XTest events, as a mouse and a keyboard would.
#pragma once

#include "driver/child_process.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <chrono>
#include <memory>

struct _XDisplay;

class XDisplay {
public:
    // Xvfb chooses a free display number itself and names it, so that runs side by side never meet on one. Throws
    // DriverError when no display answers.
    XDisplay(QSize size, const QString& log);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // As DISPLAY names it: ":12".
    const QString& name() const { return m_name; }
    pid_t serverPid() const { return m_server->pid(); }

    void clickAt(QPoint point);
    // Text of the US keyboard, a key at a time with a pause between them, as a person types.
    void type(const QString& text, std::chrono::milliseconds between = std::chrono::milliseconds(40));
    // A key by its X name: "Return", "Escape".
    void press(const QString& key);

    // A picture of the whole screen; false when it could not be taken.
    bool picture(const QString& path);

    // The window mapped on screen that the process owns; 0 when there is none.
    unsigned long windowOf(pid_t pid);
    // As a window manager does to a minimised window, and back.
    void unmap(unsigned long window);
    void map(unsigned long window);

private:
    void tap(unsigned keycode, bool shifted);

    std::unique_ptr<ChildProcess> m_server;
    QString m_name;
    _XDisplay* m_display = nullptr;
};
