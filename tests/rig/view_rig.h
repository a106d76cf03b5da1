// The real client in a window of its own, with the local server on the virtual clock, driven as a player would drive
// it.
#pragma once

#include "core/text/language.h"
#include "server/test_server.h"
#include "support/test_environment.h"

#include <QQuickItem>
#include <QQuickWindow>

class ClientApp;

// Items are named by their objectName. Any warning of Qt or QML, and any uncaught error, fails the test.
class ViewRig {
public:
    // The window is 1280 × 720 unless HOKM_WINDOW_SIZE says otherwise.
    explicit ViewRig(TestServerOptions server = {});
    ~ViewRig();

    // Starts the client with whatever the preferences hold by now, and lets its local start-up finish.
    void start();
    // Starts it with the terms accepted.
    void startAtSignIn();
    // Starts it as a returning player, with nothing left to be greeted with. `account` is for the switch of that name;
    // `beforeStart` runs once the player is signed in, before the client starts.
    void startSignedIn(const QJsonObject& account = {}, const std::function<void()>& beforeStart = {});

    // Leaves the reminder to register a mobile number, which startSignedIn() otherwise closes, on the screen.
    bool keepSecureAccountReminder = false;

    QQuickWindow& window() { return m_window; }
    TestServer& server() { return m_server; }

    // Lets virtual time pass frame by frame: timers, coroutines and animations.
    void wait(Milliseconds span);
    bool waitUntil(const std::function<bool()>& condition, Milliseconds limit = 30s);
    // Long enough for any page or dialog to come or go.
    void settle() { wait(400ms); }

    // The visible items of that name, in painting order; find() gives the topmost, or null.
    QList<QQuickItem*> findAll(const QString& name);
    QQuickItem* find(const QString& name);
    // Waits for the item to appear, and throws when it does not.
    QQuickItem& item(const QString& name, Milliseconds limit = 30s);
    // Whether some visible text contains this one.
    bool showsText(const QString& text);

    // Scrolls the item into view, clicks its centre and settles.
    void click(const QString& name);
    void click(QQuickItem& item);
    void clickAt(QPointF position);
    void hover(const QQuickItem& item);
    void drag(QPointF from, QPointF to);
    void type(const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    // Gives the window another size, in logical pixels.
    void resize(QSize size);

    QImage grab();
    // Draws a frame with the software renderer, as on a screen, and gives the part of the window that it painted anew.
    QRegion paintFrame();
    // Writes <name>-<language>.png when HOKM_SCREENSHOT_DIR is set, and fails unless the window drew it with the
    // renderer that HOKM_RENDERER names.
    void shoot(const QString& name);

private:
    class AnimationDriver;

    class QuietWindow final : public QQuickWindow {
        bool event(QEvent* event) override;
    };

    void step();
    QList<QQuickItem*> visibleItems() const;

    TestServer m_server;
    std::unique_ptr<AnimationDriver> m_animations;
    QuietWindow m_window;
    Subscription m_uncaughtErrors;
    std::unique_ptr<ClientApp> m_app;
};

QPointF centreOf(const QQuickItem& item);
