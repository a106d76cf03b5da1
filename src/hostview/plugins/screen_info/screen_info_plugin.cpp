/*
 * Reports the size in real pixels of the screen the window is on, and whether the desktop has
 * turned animations off, which is read once when the object is made.
 */
#include "core/platform/screen_info.h"
#include "hostview/registrar.h"

#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWindow>

namespace {

class WindowScreenInfo final : public ScreenInfo {
public:
    explicit WindowScreenInfo(const QWindow& window)
        : m_window(window)
    {
    }

    // Qt's sizes are device independent: 1280x720 at a ratio of 1.5 gives 1920x1080.
    QSize physicalSize() const override { return m_window.screen()->size() * m_window.devicePixelRatio(); }
    bool animationsDisabled() const override { return m_animationsDisabled; }

private:
    // The GTK settings file is the one place where the Linux desktops agree to keep this.
    static bool readAnimationsDisabled()
    {
        const auto file = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, "gtk-3.0/settings.ini");
        // A missing file or key yields the default true, so animations count as enabled; a stored
        // 0 or false makes the result true.
        return !QSettings(file, QSettings::IniFormat).value("Settings/gtk-enable-animations", true).toBool();
    }

    const QWindow& m_window;
    const bool m_animationsDisabled = readAnimationsDisabled();
};

} // namespace

void hostview_screen_info_register(HostviewRegistrar* registrar)
{
    registrar->channels.provide<ScreenInfo>(
        [registrar] { return std::make_unique<WindowScreenInfo>(registrar->window); });
}
