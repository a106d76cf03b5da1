/*
 * Builds the update notice from the version service's state, read anew on each call, and opens the
 * store address found there.
 */
#include "features/system/app_update_view_model.h"

#include "features/system/system_texts.h"
#include "services/app_version/app_version_service.h"
#include "services/platform/external_links.h"

AppUpdateViewModel::AppUpdateViewModel(QObject* parent)
    : ViewModel(parent)
{
    follow(AppVersionService::state());
}

QString AppUpdateViewModel::message() const
{
    return AppVersionService::state().value().message();
}

QString AppUpdateViewModel::versionLine() const
{
    const auto& version = AppVersionService::state().value().latestVersion;
    // Empty while the latest version is unknown, so the line does not appear without a number.
    return version.isEmpty() ? QString() : SystemTexts::latestVersion(version);
}

QString AppUpdateViewModel::buttonLabel() const
{
    return AppVersionService::updateButtonLabel();
}

void AppUpdateViewModel::openStore()
{
    openExternalUrl(AppVersionService::state().value().updateUrl());
}
