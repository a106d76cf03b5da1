// What a request to the game server comes to: a value, or the reason why there is none.
#pragma once

#include "core/data/json.h"

struct HttpResponse;

struct ServerError {
    // The HTTP status of a refusal; 0 when nothing usable came back.
    int status = 0;
    // Made only of the status and the server's own words, because callers tell refusals apart by what it contains.
    QString text;

    static ServerError of(const QString& request, const HttpResponse& response);
    static ServerError noSession();
    static ServerError accountChanged();

    // These ignore letter case.
    bool mentions(const char* words) const;
    bool mentionsAny(std::initializer_list<const char*> alternatives) const;
    // The number in "<label>: 90". Some refusals are told apart by the case of their label too.
    std::optional<int> numberAfter(const QString& label, Qt::CaseSensitivity labelCase) const;

    // A time-out, a network error or a fault of the server: nothing was decided.
    bool isUnanswered() const { return status == 0 || status >= 500; }
    // The server has no procedure of that id: it does not run the game, or not this version of it.
    bool isMissingProcedure() const;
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
            return ServerError{.text = QString("unreadable reply: ") + unreadable.what()};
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
