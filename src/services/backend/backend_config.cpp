/*
 * Turns config/backend.json into one BackendConfig kept for the life of the process. The first
 * current() loads it: fromJson() reads the common values, then the active profile's host, port and
 * TLS over them, and load() passes the logging section on. A host or port that the file lacks
 * keeps its default.
 */
#include "services/backend/backend_config.h"

#include "core/data/assets.h"
#include "core/logging/app_logger.h"
#include "core/logging/app_otel.h"

namespace {

QString activeProfile(const Json& file)
{
    const auto profile = file["profile"].valueOr<QString>("simulator");
    // The names auto and local are both looked up as the lan entry.
    return profile == "auto" || profile == "local" ? "lan" : profile;
}

void checkProfileTypes(const Json& file)
{
    // The values are thrown away; reading them is the check, since a wrong type throws and
    // fromJson() catches it.
    for (const auto& [name, settings] : file["profiles"].members())
        settings.optional<QJsonObject>();
    for (const auto& [name, settings] : file["hosts"].members()) {
        for (const auto& [key, value] : settings.members())
            value.required<QString>();
    }
}

void applyJson(BackendConfig& config, const Json& file)
{
    const auto profile = activeProfile(file);
    config.nakamaPort = file["nakamaPort"].valueOr(config.nakamaPort);
    for (const auto* unusedPort : {"nakamaGrpcPort", "apiPort"})
        file[unusedPort].optional<int>();
    config.nakamaServerKey = file["nakamaServerKey"].text();
    config.userAddressDomain = file["userAddressDomain"].valueOr(config.userAddressDomain);
    config.logging = LogConfig::fromJson(file["logging"].valueOr(QJsonObject()));
    checkProfileTypes(file);

    // "hosts" is the older form of "profiles". It holds only texts, so it can set neither a port nor TLS.
    const auto settings = file[file["profiles"][profile].isAbsent() ? "hosts" : "profiles"][profile];
    if (const auto host = settings["nakamaHost"].ifType<QString>(); host && !host->isEmpty())
        config.nakamaHost = *host;
    // A port missing from the profile, or of another type, leaves the file's common port, or 7350
    // without one.
    config.nakamaPort = settings["nakamaPort"].ifType<int>().value_or(config.nakamaPort);
    config.useTls = settings["useTls"].ifType<bool>().value_or(false);
}

BackendConfig load()
{
    // Nothing in here may call current(), whose static is still being initialised while this runs.
    const auto config = BackendConfig::fromJson(Assets::readJson("config/backend.json").value_or(Json()));
    AppLogger::configure(config.logging);
    AppOtel::configure(config.logging);
    return config;
}

} // namespace

QString BackendConfig::nakamaBaseUrl() const
{
    const QString origin = (useTls ? "https://" : "http://") + nakamaHost;
    // Leaves out the scheme's own port, 443 with TLS or 80 without; the default 7350 is appended.
    return nakamaPort == (useTls ? 443 : 80) ? origin : origin + ':' + QString::number(nakamaPort);
}

BackendConfig BackendConfig::fromJson(const Json& file)
{
    BackendConfig config;
    try {
        applyJson(config, file);
    } catch (const JsonError& error) {
        AppLogger::warn("config/backend.json is not usable; using the default server", {.component = "MAIN"},
                        error.what());
    }
    return config;
}

void BackendConfig::init()
{
    current();
}

const BackendConfig& BackendConfig::current()
{
    static const auto config = load();
    return config;
}
