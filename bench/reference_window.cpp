#include "reference_window.h"

#include "hostview/engine/frame_timeline.h"
#include "hostview/engine/renderer_choice.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

int runReferenceWindow(int argc, char** argv, const QByteArray& qml)
{
    QGuiApplication application(argc, argv);
    // The client's names, so that the renderer is taken from the answer that the client keeps.
    QCoreApplication::setOrganizationName("Veltoran");
    QCoreApplication::setApplicationName("Veltoran Hokm");
    chooseAndUseRenderer(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // The client's window is black until its first frame, and as large as the display used here.
    QQuickWindow window;
    window.setColor(Qt::black);
    const auto timeline = FrameTimeline::attachIfAsked(window);
    window.resize(1920, 1080);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(qml, QUrl("reference.qml"));
    auto* content = qobject_cast<QQuickItem*>(component.create());
    if (!content) {
        qWarning().noquote() << component.errorString();
        return 1;
    }
    content->setParentItem(window.contentItem());
    content->setSize(window.size());
    window.show();
    return QGuiApplication::exec();
}
