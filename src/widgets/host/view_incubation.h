// Builds the views that are created asynchronously a slice at a time after each frame, so that a big one comes in over
// a few frames instead of holding one up.
#pragma once

#include "core/async/owner.h"
#include "core/async/task.h"

#include <QQmlIncubationController>

class ViewIncubation final : public QQmlIncubationController, public Owner {
private:
    void incubatingObjectCountChanged(int count) override;
    // After the work that the frame made due, such as a start-up that waited for it.
    Task<> incubateSlice();

    Subscription m_frames;
};
