// A page or dialog as the navigator knows it, without any view.
#pragma once

#include "core/async/completer.h"
#include "core/async/observable.h"

#include <QString>

#include <any>

struct ScreenOptions {
    enum class Kind { page, dialog };

    // The QML module below Hokm, and the file: "System/DesktopExitAppDialog".
    QString view;
    Kind kind = Kind::page;
    // For a dialog: the opacity of the black veil behind it, and whether a click on the veil closes it.
    double veil = 0.54;
    bool dismissible = true;
    // In place of the usual times. A dialog that does not fade brings itself in and out.
    std::optional<Milliseconds> entry;
    std::optional<Milliseconds> exit;
    bool fades = true;
};

class Screen {
public:
    enum class Stage {
        entering,
        open,
        leaving, // closed, and on its way out
        replaced, // closed, and waiting for its successor to cover it
    };

    // What a dialog answers. A screen with another kind of result declares its own.
    using Result = bool;

    virtual ~Screen() = default;

    const ScreenOptions& options() const { return m_options; }
    bool isPage() const { return m_options.kind == ScreenOptions::Kind::page; }
    // Empty for a screen that was not opened by route.
    const QString& routeName() const { return m_routeName; }

    const Observable<Stage>& stage() const { return m_stage; }
    // Another page lies over this screen. Dialogs do not count.
    const Observable<bool>& covered() const { return m_covered; }
    // The page over this screen has finished entering, so it need not be drawn.
    const Observable<bool>& hidden() const { return m_hidden; }
    bool isClosed() const { return m_stage.value() >= Stage::leaving; }
    // Nothing, not even a dialog, lies over this screen.
    bool isCurrent() const;

    Milliseconds entryDuration() const { return m_options.entry.value_or(isPage() ? 260ms : 150ms); }
    Milliseconds exitDuration() const { return m_options.exit.value_or(isPage() ? 280ms : 150ms); }

    // Takes this screen off the stack, wherever it lies, and gives the result to whoever opened it.
    void finish(std::any result = {});

protected:
    explicit Screen(ScreenOptions options);

private:
    friend class ScreenStack;

    // Called after the first frame of the screen.
    virtual void onShown() {}
    virtual void onCovered() {}
    virtual void onUncovered() {}
    // Called as the screen closes; it is destroyed when its exit transition has ended.
    virtual void onClosed() {}
    // The system back action. It closes any screen but the first.
    virtual void onBack();

    ScreenOptions m_options;
    QString m_routeName;
    Observable<Stage> m_stage{Stage::entering};
    Observable<bool> m_covered;
    Observable<bool> m_hidden;
    Completer<std::any> m_result;
    Subscription m_transitionEnd;
};
