#include "app/client_app.h"

#include "app/app_bootstrap.h"
#include "app/app_router.h"
#include "app/feature_prompts.h"
#include "core/data/assets.h"
#include "core/data/preferences.h"
#include "services/navigation/navigator.h"
#include "widgets/host/screen_host.h"

#include <QNetworkProxy>
#include <QQuickWindow>
#include <QThreadPool>

ClientApp::ClientApp(const AppHost& host)
    : m_windowLink(host.window)
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    Platform::attach(host.channels);
    Assets::setFolder(host.assetFolder);
    Preferences::open(host.userDataFolder);

    AppRouter::defineRoutes();
    FeaturePrompts::install();
    AppBootstrap::start();

    m_engine.addImportPath("qrc:/");
    m_engine.setIncubationController(&m_incubation);
    m_root.reset(createView(m_engine, "App/RerarovezEdovAvu", {}, *host.window.contentItem()));
    Navigator::replaceAll(Routes::root);
}

ClientApp::~ClientApp()
{
    ScreenStack::instance().clear();
    QThreadPool::globalInstance()->waitForDone();
    Preferences::flush();
}
