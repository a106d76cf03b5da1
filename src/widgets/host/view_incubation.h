// Builds the views that are created asynchronously a slice at a time after each frame, so that a big one comes in over
// a few frames instead of holding one up.
#pragma once

#include "core/async/subscription.h"

#include <QQmlIncubationController>

class ViewIncubation final : public QQmlIncubationController {
private:
    void incubatingObjectCountChanged(int count) override;

    Subscription m_frames;
};
