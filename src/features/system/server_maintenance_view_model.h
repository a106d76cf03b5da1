// Says why the server is away, and keeps trying to reach it.
#pragma once

#include "core/async/task.h"
#include "core/async/timer.h"
#include "widgets/model/view_model.h"

// Takes its texts from the shared maintenance state and, from construction on, restarts the
// backend while it is offline, first after 4 seconds, then 8, 16, 32 and at most 60; the busy flag
// keeps its restarts from overlapping.
class ServerMaintenanceViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    explicit ServerMaintenanceViewModel(QObject* parent = nullptr);

    QString title() const;
    QString message() const;
    bool busy() const { return m_busy; }

    Q_INVOKABLE void retry();

private:
    void scheduleRetry(Milliseconds delay);
    Task<> restartBackend();

    bool m_busy = false;
    Timer m_retryTimer;
};
