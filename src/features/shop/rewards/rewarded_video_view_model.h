// Plays a rewarded video over the whole window, and answers how it ended.
#pragma once

#include "services/ads/rewarded_ad_service.h"
#include "widgets/model/screen_view_model.h"

#include <QUrl>

class RewardedVideoViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QString source MEMBER m_source CONSTANT)
    Q_PROPERTY(bool muted READ muted CONSTANT)

public:
    explicit RewardedVideoViewModel(const QUrl& video);

    bool muted() const;

    Q_INVOKABLE void videoFinished() { finish(RewardedAdOutcome::rewarded); }
    Q_INVOKABLE void videoFailed() { finish(RewardedAdOutcome::unavailable); }

private:
    QString m_source;
};
