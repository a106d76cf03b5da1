// The engine: the Qt application, the one Qt Quick view, and the client library that fills it.
#pragma once

#include "core/platform/app_entry.h"
#include "hostview/engine/frame_timeline.h"
#include "hostview/engine/memory_release.h"
#include "hostview/engine/scene_watch.h"
#include "hostview/registrar.h"

#include <QGuiApplication>
#include <QQuickWindow>

struct HostviewEngine {
public:
    // Null when there is no display or the client library cannot be loaded.
    static std::unique_ptr<HostviewEngine> create(const HostviewProject& project);

    void openView(QSize physicalSize);
    QQuickWindow& view() { return *m_view; }
    // The native window of the view, for a runner to put inside its own.
    WId embedView();
    HostviewRegistrar* registrar() { return m_registrar ? &*m_registrar : nullptr; }

    void onNextFrame(std::function<void()> callback);
    void forceRedraw();

private:
    explicit HostviewEngine(const HostviewProject& project);

    // In the order of their dependencies: each is destroyed before those above it.
    QByteArrayList m_arguments;
    std::vector<char*> m_argv;
    int m_argc;
    QGuiApplication m_application;
    QString m_assetFolder;
    AppEntry* m_entry = nullptr;
    std::unique_ptr<QQuickWindow> m_view;
    std::unique_ptr<FrameTimeline> m_timeline;
    std::unique_ptr<SceneWatch> m_watch;
    std::optional<RestingMemoryRelease> m_memoryRelease;
    bool m_embedded = false;
    PlatformChannels m_channels;
    std::optional<HostviewRegistrar> m_registrar;
    std::unique_ptr<HostedApp> m_app;
};
