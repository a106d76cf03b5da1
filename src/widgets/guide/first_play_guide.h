// Whether a new player is being led into their first game.
#pragma once

#include "services/onboarding/onboarding_flags.h"
#include "widgets/model/view_model.h"

class FirstPlayGuide : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool active READ active NOTIFY changed)

public:
    FirstPlayGuide() { follow(FirstPlayGuideService::active()); }

    bool active() const { return FirstPlayGuideService::active().value(); }
};
