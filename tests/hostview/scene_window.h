// A small scene of QML items in a window of its own, drawn on the real clock, for what the engine records of a window.
// Whatever watches the window attaches to it before the scene is shown, as the engine's watchers do.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

class SceneWindow {
public:
    QQuickWindow& window() { return m_window; }
    // Where the records are written, a folder of its own.
    QString path(const QString& name) const { return m_folder.filePath(name); }

    // Shows the items, in QML, in a window of 400 × 300; `imports` are lines besides QtQuick's.
    void show(const QByteArray& items, const QByteArray& imports = {})
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\n" + imports + "Item { anchors.fill: parent\n" + items + "\n}",
                          QUrl::fromLocalFile(m_folder.filePath("Scene.qml")));
        m_scene.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!m_scene)
            throw std::runtime_error(component.errorString().toStdString());
        m_scene->setParentItem(m_window.contentItem());
        m_window.resize(400, 300);
        m_window.show();
    }

    // For that long, in milliseconds, drawing frame after frame, or none, as on a window where nothing moves.
    void pass(int milliseconds, bool drawing = true)
    {
        QElapsedTimer shown;
        shown.start();
        while (shown.elapsed() < milliseconds) {
            if (drawing)
                m_window.update();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }

    QQuickItem& item(const QString& name) const { return *m_scene->findChild<QQuickItem*>(name); }

    QByteArray read(const QString& name) const
    {
        QFile file(m_folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_folder;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_scene;
};
