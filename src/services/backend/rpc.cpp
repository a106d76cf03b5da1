/*
 * Takes each procedure call through one chain. call and callVerified differ only in how they see
 * to the session; both end in send, which checks the session again, adds the device id, sends with
 * one retry, logs the outcome and passes it to MissingProcedures. That record is asked before any
 * session work, so a call already known to be refused costs no sign-in.
 */
#include "services/backend/rpc.h"

#include "core/logging/app_logger.h"
#include "core/logging/app_otel.h"
#include "services/auth/auth_repository.h"
#include "services/backend/device_identity.h"
#include "services/backend/missing_procedures.h"
#include "services/backend/nakama_client_service.h"
#include "services/backend/unstable_link_service.h"

namespace Rpc {
namespace {

constexpr auto attemptTimeout = 2500ms;
constexpr int idempotencyDigits = 12;

// inFlight lives until the coroutine ends, so both attempts count as one unbroken call for the
// weak-link banner. Both carry the same token and payload, and so the same idempotency key if
// there is one. At 2.5 s each they may take 5 s together.
Task<RpcResult> sendWithRetry(QString id, QByteArray payload)
{
    const auto inFlight = UnstableLinkService::watchCall();
    const auto token = NakamaClientService::accessToken();
    auto response = co_await NakamaApi::rpc(token, id, payload, attemptTimeout);
    // The matchmaking queue is polled, so its next round is its retry.
    if (response.failure == HttpResponse::Failure::timedOut && id != "matchmaking_queue")
        response = co_await NakamaApi::rpc(token, id, payload, attemptTimeout);
    co_return NakamaApi::readRpcReply(id, response);
}

} // namespace

Task<RpcResult> send(QString id, QJsonObject payload)
{
    if (auto refusal = MissingProcedures::refusalFor(id))
        co_return *refusal;
    if (!co_await NakamaClientService::ensureValidSession())
        co_return ServerError::noSession();

    // Taken before the request suspends, so that isStale can compare with it once the reply is in.
    const auto signIn = NakamaClientService::signIn();
    const auto started = Clock::elapsed();
    auto context = NakamaClientService::logContext().merge({.rpc = id});
    payload["device_id"] = DeviceIdentity::deviceId();
    const auto encoded = encodeJson(payload);
    const auto reply = co_await sendWithRetry(id, encoded);
    AppOtel::recordSpan("rpc/" + id, started, {{"rpc", id}, {"user_id", context.userId}});

    setField(context.extra, "duration_ms", qint64((Clock::elapsed() - started).count()));
    if (reply)
        AppLogger::info("rpc completed", context.merge({.extra = {{"payload_bytes", encoded.size()}}}));
    else if (!reply.error().isMissingProcedure())
        AppLogger::error("rpc failed", context, reply.error().logText());
    // Comes before the stale check, because what a reply tells about the server's procedures holds
    // whichever account asked.
    MissingProcedures::note(id, reply);
    co_return signIn.isStale() ? ServerError::accountChanged() : reply;
}

Task<RpcResult> call(QString id, QJsonObject payload)
{
    if (auto refusal = MissingProcedures::refusalFor(id))
        co_return *refusal;
    co_await ensureBackendSession();
    co_return co_await send(id, payload);
}

Task<RpcResult> callVerified(QString id, QJsonObject payload)
{
    if (auto refusal = MissingProcedures::refusalFor(id))
        co_return *refusal;
    if (!co_await AuthRepository::ensureSession())
        co_return ServerError::noSession();
    co_return co_await send(id, payload);
}

// Milliseconds turned into microseconds end in 000, so it is the random digits that keep apart two
// keys made by one user in the same millisecond. A caller that repeats an action must pass the key
// it already has, not make another.
QString idempotencyKey()
{
    const std::chrono::microseconds now = Milliseconds(Clock::now().toMSecsSinceEpoch());
    const auto userId = NakamaClientService::userId();
    return QString("%1-%2-%3")
        .arg(QString::number(now.count()), randomHexDigits(idempotencyDigits), userId.isEmpty() ? "anon" : userId);
}

} // namespace Rpc

Task<> ensureBackendSession()
{
    if (!co_await NakamaClientService::ensureValidSession())
        co_await AuthRepository::ensureSession();
}
