// The result of one match that ended in the player's absence. Only its button closes it.
#pragma once

#include "services/game/match_result_pending_service.h"
#include "widgets/model/screen_view_model.h"

class DeferredMatchResultViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(bool won READ won CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // Each is empty when there is nothing to tell.
    Q_PROPERTY(QString coins READ coins NOTIFY changed)
    Q_PROPERTY(QString cups READ cups NOTIFY changed)

public:
    explicit DeferredMatchResultViewModel(DeferredMatchResult result);

    bool won() const { return m_result.won; }
    QString title() const;
    QString message() const;
    QString coins() const;
    QString cups() const;

private:
    void onBack() override {}

    const DeferredMatchResult m_result;
};
