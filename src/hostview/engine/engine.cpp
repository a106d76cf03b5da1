#include "hostview/engine/engine.h"

#include "hostview/engine/embedding.h"
#include "hostview/engine/renderer_choice.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLibrary>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr auto programName = "veltorane_hokm";

void reportFailure(const QString& reason)
{
    std::fprintf(stderr, "%s: %s\n", programName, qUtf8Printable(reason));
}

// Without a display Qt prints several lines and aborts, and offers no way to ask first.
void endCleanlyWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    reportFailure("cannot open a display");
    std::_Exit(EXIT_FAILURE);
}

QByteArrayList argumentsOf(const HostviewProject& project)
{
    QByteArrayList arguments{programName};
    std::copy_n(project.arguments, project.argument_count, std::back_inserter(arguments));
    return arguments;
}

std::vector<char*> pointersTo(QByteArrayList& arguments)
{
    std::vector<char*> pointers;
    for (auto& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    return pointers;
}

QString besideExecutable(const char* path)
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(path);
}

} // namespace

HostviewEngine::HostviewEngine(const HostviewProject& project)
    : m_arguments(argumentsOf(project))
    , m_argv(pointersTo(m_arguments))
    , m_argc(static_cast<int>(m_arguments.size()))
    , m_application(m_argc, m_argv.data())
    , m_assetFolder(besideExecutable(project.asset_folder))
{
    QCoreApplication::setOrganizationName("Veltoran");
    QCoreApplication::setApplicationName("Veltoran Hokm");
}

std::unique_ptr<HostviewEngine> HostviewEngine::create(const HostviewProject& project)
{
    const auto messageHandler = qInstallMessageHandler(endCleanlyWithoutDisplay);
    std::unique_ptr<HostviewEngine> engine(new HostviewEngine(project));
    qInstallMessageHandler(messageHandler);

    // QLibrary would also try other names for a missing file, and report the last of them.
    const auto appLibrary = besideExecutable(project.app_library);
    if (!QFileInfo::exists(appLibrary)) {
        reportFailure("the client library is missing: " + QDir::toNativeSeparators(appLibrary));
        return nullptr;
    }
    QLibrary library(appLibrary);
    engine->m_entry = reinterpret_cast<AppEntry*>(library.resolve(appEntryName));
    if (!engine->m_entry) {
        reportFailure(library.errorString());
        return nullptr;
    }
    return engine;
}

void HostviewEngine::openView(QSize physicalSize)
{
    const auto userDataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const auto renderer = chooseAndUseRenderer(userDataFolder);
    m_view = std::make_unique<QQuickWindow>();
    m_view->setColor(Qt::black);
    m_timeline = FrameTimeline::attachIfAsked(*m_view);
    m_watch = SceneWatch::attachIfAsked(*m_view, m_channels);
    m_memoryRelease.emplace(*m_view);
    // Reading the icon would only hold up the first frame, and the start-up that follows it: it is read on a worker
    // once the frame is drawn. An embedded view shows the runner's icon instead.
    onNextFrame([this] {
        QThreadPool::globalInstance()->start([file = m_assetFolder + "/assets/images/icons/app_icon.png",
                                              view = QPointer<QWindow>(m_view.get())]() mutable {
            QImage icon(file);
            QMetaObject::invokeMethod(qApp, [view = std::move(view), icon = std::move(icon)] {
                if (view)
                    view->setIcon(QIcon(QPixmap::fromImage(icon)));
            });
        });
    });
    m_view->resize(physicalSize / m_view->devicePixelRatio());
    m_registrar.emplace(m_channels, *m_view);
    m_app.reset(m_entry({
        .window = *m_view,
        .channels = m_channels,
        .assetFolder = m_assetFolder,
        .userDataFolder = userDataFolder,
        .renderer = renderer.describe(),
    }));
}

WId HostviewEngine::embedView()
{
    m_embedded = true;
    m_view->setFlag(Qt::FramelessWindowHint);
    prepareForEmbedding(reinterpret_cast<void*>(m_view->winId()));
    return m_view->winId();
}

void HostviewEngine::onNextFrame(std::function<void()> callback)
{
    // A view inside a hidden window of the runner's is never drawn, so its frame counts as ready on the next turn.
    if (m_embedded)
        QMetaObject::invokeMethod(m_view.get(), std::move(callback), Qt::QueuedConnection);
    else
        QObject::connect(m_view.get(), &QQuickWindow::frameSwapped, m_view.get(), std::move(callback),
                         static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void HostviewEngine::forceRedraw()
{
    // Qt draws only mapped windows, so until its first frame the window is mapped but wholly transparent.
    if (!m_view->isVisible()) {
        if (!m_embedded)
            m_view->setOpacity(0);
        m_view->setVisible(true);
    }
    m_view->update();
}
