// A page of the help desk, which has to load what it shows.
#pragma once

#include "widgets/model/screen_view_model.h"

class SupportPageViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)

public:
    using ScreenViewModel::ScreenViewModel;

    bool loading() const { return m_state == State::loading; }
    bool failed() const { return m_state == State::failed; }

    Q_INVOKABLE void retry() { reload(); }

protected:
    // Answers whether there is something to show.
    virtual Task<bool> load() = 0;
    // Whether what is shown can stay while it is loaded again.
    virtual bool keepsContent() const { return false; }

    Task<> reload();

private:
    enum class State { loading, failed, shown };

    void onShown() override { reload(); }
    void onUncovered() override { reload(); }
    void onClosed() override { endOwnedWork(); }

    State m_state = State::loading;
};
