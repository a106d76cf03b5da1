// Keeps retrying for ten seconds after the link to a match was lost, and closes as soon as play can go on.
#pragma once

#include "core/async/timer.h"
#include "widgets/model/screen_view_model.h"

enum class HokmConnectionLostOutcome { recovered, leftTable };

struct ConnectionRecovery {
    // One attempt.
    std::function<Task<>()> onRetry;
    std::function<bool()> isRecovered;
};

class HokmServerConnectionLostViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")

public:
    using Result = HokmConnectionLostOutcome;

    // A dialog that is closed from outside counts as `leftTable`.
    static Task<Result> show(ConnectionRecovery recovery);

    explicit HokmServerConnectionLostViewModel(ConnectionRecovery recovery);

private:
    void onShown() override { tick(); }
    void tick();
    Task<> retry();
    void finishIfDecided();

    ConnectionRecovery m_recovery;
    Milliseconds m_windowStart = Clock::elapsed();
    bool m_retrying = false;
    Timer m_ticker;
};
