// Asks whether to sign out. Yes only answers once a countdown has run, and an account without a way back says so.
#pragma once

#include "core/async/timer.h"
#include "widgets/model/screen_view_model.h"

class SignOutViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the settings")
    Q_PROPERTY(bool recoverable READ recoverable CONSTANT)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY changed)
    Q_PROPERTY(QString countdown READ countdown NOTIFY changed)

public:
    static constexpr int countdownSeconds = 12;

    explicit SignOutViewModel(bool recoverable);

    bool recoverable() const { return m_recoverable; }
    int secondsLeft() const { return m_secondsLeft; }
    QString countdown() const;

    // Does nothing until the countdown has ended.
    Q_INVOKABLE void confirm();

private:
    void onClosed() override { m_ticks.stop(); }
    void tick();

    const bool m_recoverable;
    int m_secondsLeft = countdownSeconds;
    Timer m_ticks;
};
