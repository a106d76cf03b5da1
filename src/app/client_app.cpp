#include "app/client_app.h"

#include "app/app_bootstrap.h"
#include "app/app_router.h"
#include "app/feature_prompts.h"
#include "core/data/assets.h"
#include "core/data/preferences.h"
#include "core/logging/app_logger.h"
#include "features/table/watch/table_scene_judge.h"
#include "services/navigation/navigator.h"
#include "widgets/host/screen_host.h"
#include "widgets/theme/app_fonts.h"

#include <QGuiApplication>
#include <QNetworkProxy>
#include <QQuickWindow>
#include <QThreadPool>

namespace {

const QString rootView = "App/RerarovezEdovAvu";

} // namespace

ClientApp::ClientApp(const AppHost& host)
    : m_windowLink(host.window)
    , m_incubation(*host.window.contentItem())
{
    // The views of the first frame are compiled on the engine's loading thread while the rest starts here.
    m_engine.addImportPath("qrc:/");
    const auto preloaded = preloadViews(m_engine, {rootView, "Widgets/ScreenFrame", "Splash/SplashScreen"});

    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    Platform::attach(host.channels);
    // Made only when the engine watches the scene.
    host.channels.provide<SceneJudge>([] { return std::make_unique<TableSceneJudge>(); });
    Assets::setFolder(host.assetFolder);
    {
        // Told of new fonts, the window would lay out all its text again before its first frame, though none has
        // been laid out yet.
        const QSignalBlocker unheard(QGuiApplication::instance());
        AppFonts::load();
    }
    Preferences::open(host.userDataFolder);
    if (!host.renderer.isEmpty())
        AppLogger::info(host.renderer, {.component = "MAIN"});

    AppRouter::defineRoutes();
    FeaturePrompts::install();
    AppBootstrap::start();

    m_engine.setIncubationController(&m_incubation);
    m_root.reset(createView(m_engine, rootView, {}, *host.window.contentItem()));
    Navigator::replaceAll(Routes::root);
}

ClientApp::~ClientApp()
{
    ScreenStack::instance().clear();
    QThreadPool::globalInstance()->waitForDone();
    Preferences::flush();
}
