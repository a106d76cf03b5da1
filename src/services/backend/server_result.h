// What a request to the game server comes to: a value, or the reason why there is none.
#pragma once

#include "core/data/json.h"
#include "services/backend/server_refusal.h"

struct HttpResponse;

// Read once, where the reply comes in: the client acts on the refusals that it names, and keeps the rest for the log.
struct ServerError {
    // The HTTP status of a refusal; 0 when nothing usable came back, and on the socket, which has none.
    int status = 0;
    // The server's own code for it, 0 when it gave none.
    int code = 0;
    // The server's own words, or what became of a request that it never answered.
    QString message;
    std::set<ServerRefusal> refusals;
    // How long the refusal holds, when the server says so.
    std::optional<std::chrono::seconds> wait;

    // What the server said when it refused.
    static ServerError refused(int status, int code, const QString& message);
    // A reply of any status other than success, or none at all.
    static ServerError of(const QString& request, const HttpResponse& response);
    static ServerError noSession();
    static ServerError accountChanged();

    bool names(ServerRefusal refusal) const { return refusals.contains(refusal); }
    bool namesAny(std::initializer_list<ServerRefusal> any) const;
    // The status, the code and the words together, for the log alone.
    QString logText() const;

    // A time-out, a network error or a fault of the server: nothing was decided.
    bool isUnanswered() const { return status == 0 || status >= 500; }
    // The server is asked too often and decided nothing: the same request may pass a moment later.
    bool isThrottled() const { return status == 429; }
    bool isMissingProcedure() const { return names(ServerRefusal::missingProcedure); }
    // The server does not accept the token, or has no account for it.
    bool deniesAccess() const { return status == 401 || status == 403 || (status == 404 && !isMissingProcedure()); }
    bool isStaleAccount() const;

    bool operator==(const ServerError&) const = default;
};

// `Error` is the server's refusal as it came, or the small enum that a service sorts it into for its callers.
template <class T, class Error = ServerError>
class ServerResult {
public:
    ServerResult(T value)
        : m_value(std::move(value))
    {
    }

    ServerResult(Error error)
        : m_error(std::move(error))
    {
    }

    explicit operator bool() const { return m_value.has_value(); }
    const T& operator*() const { return m_value.value(); }
    const T* operator->() const { return &m_value.value(); }
    T valueOr(T fallback) const { return m_value.value_or(std::move(fallback)); }
    // Empty beside a value.
    const Error& error() const { return m_error; }

    // The record that `reader` makes of the value. A JsonError that it throws becomes the error of the result.
    template <class Reader>
        requires std::same_as<Error, ServerError>
    auto read(Reader reader) const -> ServerResult<std::invoke_result_t<Reader, const T&>>
    {
        if (!m_value)
            return m_error;
        try {
            return reader(*m_value);
        } catch (const JsonError& unreadable) {
            return ServerError{.message = QString("unreadable reply: ") + unreadable.what()};
        }
    }

private:
    std::optional<T> m_value;
    Error m_error{};
};

// The value of a remote procedure call is always an object.
using RpcResult = ServerResult<Json>;

// A reply came, and its `ok` is true.
bool isConfirmed(const RpcResult& reply);
// Why a reply is not confirmed: the error of the call, or the `error` that the reply names.
ServerError refusalIn(const RpcResult& reply);
