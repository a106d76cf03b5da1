// Shows the navigator's stack: a frame with its view for each page and dialog.
#pragma once

#include "core/async/task.h"
#include "widgets/host/screen_layer.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQuickItem>

class ScreenHost : public QQuickItem, public Owner {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

private:
    // Each goes before what it uses: the view's build before the frame, and the frame, whose bindings read the layer,
    // before the layer.
    struct Shown {
        std::unique_ptr<ScreenLayer> layer;
        std::unique_ptr<QQuickItem> frame;
        std::unique_ptr<QQmlIncubator> view;
        // Runs out once the screen has been out of sight for a while, and its pictures go.
        Subscription dormancy;
        bool dormant = false;
    };

    void componentComplete() override;
    void synchronise();
    Shown build(Screen& screen);
    // The pages leaving over a dormant page that is seen again wait while it paints.
    Task<> holdExitsWhilePainting(QPointer<QQuickItem> revealed);

    std::map<const Screen*, Shown> m_shown;
};

// Begins to load and compile the views "Module/Name" on the engine's loading thread, so that creating them later only
// builds them. They stay loaded while the components returned live.
std::vector<std::unique_ptr<QQmlComponent>> preloadViews(QQmlEngine& engine, const QStringList& views);

// Creates the view "Module/Name" as a child of `parent`, filling it. Throws when the view has an error.
QQuickItem* createView(QQmlEngine& engine, const QString& view, const QVariantMap& properties, QQuickItem& parent);
