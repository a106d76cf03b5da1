// Tells the player that the server answers but does not run the game, names the server, and asks it again on request.
#pragma once

#include "core/async/task.h"
#include "widgets/model/view_model.h"

class ServerWithoutGameViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString address READ address NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    explicit ServerWithoutGameViewModel(QObject* parent = nullptr);

    QString title() const;
    QString message() const;
    QString address() const;
    bool busy() const { return m_busy; }

    // Nothing is asked again by itself: the server will not have the game a moment later.
    Q_INVOKABLE void retry();

private:
    Task<> askAgain();

    bool m_busy = false;
};
