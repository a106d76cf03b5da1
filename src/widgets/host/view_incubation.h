// Builds the views that are created asynchronously a slice at a time after each frame, so that a big one comes in over
// a few frames instead of holding one up.
#pragma once

#include "core/async/subscription.h"

#include <QQmlIncubationController>

class QQuickItem;

class ViewIncubation final : public QQmlIncubationController {
public:
    // What is built lands in the scene.
    explicit ViewIncubation(QQuickItem& scene);

private:
    void incubatingObjectCountChanged(int count) override;

    QQuickItem& m_scene;
    Subscription m_frames;
};
