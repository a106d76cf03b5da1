// Counts 3, 2, 1 with a tick for each, from the moment it is made.
#pragma once

#include "core/async/task.h"
#include "widgets/model/view_model.h"

class StartCountdown : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int number READ number NOTIFY changed)
    Q_PROPERTY(int stepDuration READ stepDuration CONSTANT)

public:
    explicit StartCountdown(QObject* parent = nullptr);

    int number() const { return m_number; }
    static int stepDuration();

Q_SIGNALS:
    void done();

private:
    Task<> count();

    int m_number = 3;
};
