// The client as a whole: it fills the window that the engine gives it, and starts everything else.
#pragma once

#include "app/window_link.h"
#include "core/platform/app_entry.h"
#include "widgets/host/view_incubation.h"

#include <QQmlEngine>
#include <QQuickItem>

class ClientApp final : public HostedApp {
public:
    explicit ClientApp(const AppHost& host);
    ~ClientApp() override;

private:
    WindowLink m_windowLink;
    ViewIncubation m_incubation;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
};
