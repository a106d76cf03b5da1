/*
 * Joins the server's verdict on the player's network with a local look for a VPN, and turns them
 * into a message or nothing. serverDecision() sends its callers through one SingleFlight, and
 * ask() reuses an answer that is younger than five seconds. The interfaces are examined only after
 * the server has said allowed.
 */
#include "services/network/iran_access_gate.h"

#include "core/async/waiting.h"
#include "core/platform/connectivity.h"
#include "core/process_wide.h"

namespace IranAccessGate {
namespace {

constexpr auto decisionLifetime = 5s;
constexpr auto turnOffVpn = "برای استفاده از بازی باید VPN خود را خاموش کنید.";
constexpr const char* vpnMarkers[]{"tun",       "ppp",      "pptp",   "ipsec",   "tap",     "wg",
                                   "wireguard", "nordlynx", "wintun", "outline", "singbox", "tailscale"};

struct State {
    std::optional<AccessDecision> decision;
    Milliseconds decidedAt{};
    SingleFlight<std::optional<AccessDecision>> question;
};

State& state()
{
    return processWide<State>();
}

Task<std::optional<AccessDecision>> ask()
{
    // A probe without an answer leaves the decision empty, so the next question probes again
    // however recent the last one was.
    if (!state().decision || Clock::elapsed() - state().decidedAt >= decisionLifetime) {
        state().decision = co_await NakamaClientService::probeAccess();
        state().decidedAt = Clock::elapsed();
    }
    co_return state().decision;
}

bool isVpnInterface(const QString& name)
{
    const auto lowered = name.toLower();
    // Markers match anywhere in the name, so "tun0" and "wg1" count. The utun prefix is excepted
    // because "utun3" contains "tun", and macOS also creates such interfaces for its own services.
    return !lowered.startsWith("utun")
        && std::ranges::any_of(vpnMarkers, [&](const char* marker) { return lowered.contains(marker); });
}

} // namespace

Task<std::optional<QString>> blockingMessage()
{
    const auto decision = co_await serverDecision();
    // Without a decision neither comparison holds, and there is no message.
    if (decision == AccessDecision::denied || (decision == AccessDecision::allowed && vpnIsActive()))
        co_return turnOffVpn;
    co_return std::nullopt;
}

Task<std::optional<AccessDecision>> serverDecision()
{
    return state().question.run(ask);
}

bool vpnIsActive()
{
    const auto* connectivity = Platform::find<Connectivity>();
    return connectivity
        && (connectivity->hasVpnConnection() || std::ranges::any_of(connectivity->interfaceNames(), isVpnInterface));
}

} // namespace IranAccessGate
