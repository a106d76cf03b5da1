// What the server last said about maintenance, and whether it can be reached at all.
#pragma once

#include "services/backend/server_message.h"

enum class MaintenancePhase { normal, scheduled, downtime };

struct MaintenanceState {
    MaintenancePhase phase = MaintenancePhase::normal;
    bool blockNewGames = false;
    std::optional<QDateTime> startsAt;
    ServerMessage message;
    bool serverReachable = true;

    bool operator==(const MaintenanceState&) const = default;
};

namespace MaintenanceService {

const Observable<MaintenanceState>& state();

// A missing notice means that all is well.
void applyFromJson(const Json& notice);
void applyServerUnreachable();

} // namespace MaintenanceService
