/*
 * Translates the app-wide gate and the link state into flags for QML. The getters keep no copies
 * and read the followed values when asked. The three gate flags compare one value with different
 * gates, so at most one of them is true at a time.
 */
#include "features/system/app_shell_view_model.h"

#include "services/backend/unstable_link_service.h"
#include "services/maintenance/app_gates.h"
#include "widgets/text/common_texts.h"

AppShellViewModel::AppShellViewModel(QObject* parent)
    : ViewModel(parent)
{
    follow(AppGates::cover(), UnstableLinkService::visible(), Http::identityRefused());
}

bool AppShellViewModel::updateRequired() const
{
    return AppGates::cover().value() == AppGate::updateRequired;
}

bool AppShellViewModel::maintenance() const
{
    return AppGates::cover().value() == AppGate::maintenance;
}

bool AppShellViewModel::serverWithoutGame() const
{
    return AppGates::cover().value() == AppGate::serverWithoutGame;
}

bool AppShellViewModel::linkUnstable() const
{
    return UnstableLinkService::visible().value();
}

QString AppShellViewModel::linkMessage() const
{
    return CommonTexts::linkTrouble();
}
