/*
 * Starts an Xvfb server, connects to it through Xlib, and turns a player's clicks and keys into
 * XTest events on that connection. The constructor either ends with an open connection or throws,
 * so the methods use it without checking. Typed text and named keys both end in one
 * press-and-release routine. Input is flushed to the server but not waited on, so a caller who
 * needs its effect must look for it. Windows are found by the process id they carry.
 */
#include "driver/x_display.h"

#include "driver/driver_error.h"
#include "driver/wall_clock.h"

#include <QImage>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <functional>
#include <poll.h>
#include <unistd.h>

namespace {

// Given afresh to two waits in each attempt: for the display number, then for the connection.
constexpr auto startLimit = 20s;

// A window that goes while it is asked about is no reason to end the run, as Xlib's own handler would.
int ignoreErrors(Display*, XErrorEvent*)
{
    // Xlib ignores this value. Returning at all is what keeps the process alive, and the failed
    // request then shows in the result of its own call.
    return 0;
}

// The display number that Xvfb writes on the descriptor, once it listens.
QString readDisplayNumber(int descriptor, const ChildProcess& server)
{
    // Gathers the bytes until a newline, since a read may bring only part of the number: "1" and
    // then "2\n" give ":12".
    QByteArray number;
    const Deadline limit(startLimit, server.pid());
    while (!limit.passed()) {
        // Waits at most 100 ms at a time, so that the deadline is looked at again while Xvfb is
        // silent.
        pollfd wait{.fd = descriptor, .events = POLLIN, .revents = 0};
        if (poll(&wait, 1, 100) <= 0)
            continue;
        char chunk[32];
        const auto got = read(descriptor, chunk, sizeof chunk);
        // Zero means that every write end is closed, as when Xvfb has ended, so there is no use in
        // waiting out the limit.
        if (got <= 0)
            break;
        number.append(chunk, got);
        if (number.endsWith('\n'))
            return ':' + QString::fromLatin1(number.trimmed());
    }
    throw DriverError(QString("Xvfb %1 named no display").arg(server.pid()));
}

} // namespace

XDisplay::XDisplay(QSize size, const QString& log)
{
    // One that another server holds already ends at once, and is tried again.
    for (int attempt = 0; attempt < 2 && !m_display; ++attempt) {
        int pipe[2];
        if (::pipe(pipe) != 0)
            throw DriverError("no pipe for Xvfb");
        m_server = ChildProcess::start(
            "/usr/bin/Xvfb",
            {.arguments = {"-displayfd", "3", "-screen", "0", QString("%1x%2x24").arg(size.width()).arg(size.height()),
                           "-nolisten", "tcp"},
             .log = log,
             .descriptor3 = pipe[1]});
        // The parent's copy of the write end must go, or the read above would never see the end of
        // the pipe when Xvfb dies.
        close(pipe[1]);
        try {
            m_name = readDisplayNumber(pipe[0], *m_server);
        } catch (const DriverError&) {
            close(pipe[0]);
            if (attempt == 1)
                throw;
            continue;
        }
        close(pipe[0]);
        const Deadline limit(startLimit, m_server->pid());
        // XOpenDisplay gives null until the server accepts. A server that ends or stays silent
        // leaves m_display null, which also leads to the second attempt.
        while (!(m_display = XOpenDisplay(m_name.toLatin1().constData())) && m_server->running() && !limit.passed())
            pause(50ms);
    }
    if (!m_display)
        throw DriverError("display " + m_name + " does not answer");
    // Xlib keeps one error handler for the whole process, so this one serves every display opened
    // in it.
    XSetErrorHandler(ignoreErrors);
}

XDisplay::~XDisplay()
{
    // The connection closes before its server ends, because Xlib by default exits the process when
    // a connection breaks under it.
    if (m_display)
        XCloseDisplay(m_display);
    m_server->end();
}

void XDisplay::clickAt(QPoint point)
{
    // The pointer moves first, as a button event carries no position of its own; -1 means the
    // screen the pointer is already on.
    XTestFakeMotionEvent(m_display, -1, point.x(), point.y(), CurrentTime);
    XTestFakeButtonEvent(m_display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, Button1, False, CurrentTime);
    XFlush(m_display);
}

void XDisplay::tap(unsigned keycode, bool shifted)
{
    const auto shift = XKeysymToKeycode(m_display, XK_Shift_L);
    if (shifted)
        XTestFakeKeyEvent(m_display, shift, True, CurrentTime);
    XTestFakeKeyEvent(m_display, keycode, True, CurrentTime);
    XTestFakeKeyEvent(m_display, keycode, False, CurrentTime);
    if (shifted)
        XTestFakeKeyEvent(m_display, shift, False, CurrentTime);
    XFlush(m_display);
}

void XDisplay::type(const QString& text, std::chrono::milliseconds between)
{
    for (const QChar character : text) {
        // Latin-1 characters are their own key symbols.
        const KeySym symbol = character == ' ' ? XK_space : KeySym(character.unicode());
        const KeyCode code = character.unicode() < 0x100 ? XKeysymToKeycode(m_display, symbol) : 0;
        if (!code)
            throw DriverError(QString("no key types %1").arg(character));
        // Shift is held when the key's plain symbol is not the wanted one: for "A" the key's plain
        // symbol is "a", so the two differ.
        tap(code, XkbKeycodeToKeysym(m_display, code, 0, 0) != symbol);
        pause(between);
    }
}

void XDisplay::press(const QString& key)
{
    // X key names are case-sensitive, and an unknown one gives NoSymbol, which ends in the error
    // below.
    const KeySym symbol = XStringToKeysym(key.toLatin1().constData());
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(m_display, symbol);
    if (!code)
        throw DriverError("no key " + key);
    tap(code, false);
}

bool XDisplay::picture(const QString& path)
{
    const Window root = DefaultRootWindow(m_display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(m_display, root, &attributes);
    XImage* shot = XGetImage(m_display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!shot)
        return false;
    // A 24-bit Xvfb screen holds a pixel in 32 bits, blue first, as Qt's RGB32 does on this byte order.
    const QImage image(reinterpret_cast<const uchar*>(shot->data), shot->width, shot->height, shot->bytes_per_line,
                       QImage::Format_RGB32);
    // The image only borrows the pixels of the shot, so it must be saved before the shot is
    // destroyed.
    const bool saved = shot->bits_per_pixel == 32 && image.save(path);
    XDestroyImage(shot);
    return saved;
}

unsigned long XDisplay::windowOf(pid_t pid)
{
    // True asks only for an atom that already exists; when there is none, no window can carry the
    // property.
    const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return 0;
    // Searches depth first, a window before its children, and stops at the first match.
    std::function<Window(Window)> search = [&](Window window) -> Window {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* value = nullptr;
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable
            && XGetWindowProperty(m_display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                                  &value)
                == Success
            && value) {
            // Xlib hands over 32-bit property items as longs, even where a long has 64 bits, hence
            // the cast.
            const bool owned = count == 1 && format == 32 && pid_t(*reinterpret_cast<unsigned long*>(value)) == pid;
            XFree(value);
            if (owned)
                return window;
        }
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int childCount = 0;
        Window found = 0;
        if (XQueryTree(m_display, window, &root, &parent, &children, &childCount)) {
            for (unsigned int i = 0; i < childCount && !found; ++i)
                found = search(children[i]);
            if (children)
                XFree(children);
        }
        return found;
    };
    return search(DefaultRootWindow(m_display));
}

void XDisplay::unmap(unsigned long window)
{
    // An unmapped window is no longer viewable, so windowOf passes it over: keep its id to map it
    // again.
    XUnmapWindow(m_display, window);
    XFlush(m_display);
}

void XDisplay::map(unsigned long window)
{
    XMapWindow(m_display, window);
    XFlush(m_display);
}
