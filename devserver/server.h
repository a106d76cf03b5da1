// The local game server without its sockets: requests and messages go in, replies and messages come out.
#pragma once

#include "core/data/json.h"
#include "core/net/http.h"
#include "devserver/accounts/store.h"

#include <QRandomGenerator>

namespace devserver {

class Accounts;
class Realtime;
class SmsCodes;
class Tables;
class Tokens;

struct ServerOptions {
    // Without a file nothing outlives the server.
    QString stateFile;
    QString clientKey;
    // Served in place of an advertisement network's videos.
    QString sampleVideoFile;
    quint32 seed = 1;
    // Whether the control switches can be reached over HTTP.
    bool control = false;
    // Shows a line to whoever runs the server.
    std::function<void(const QString&)> console = [](const QString&) {};
};

class Server {
public:
    // Throws std::runtime_error when the state file cannot be used or written.
    explicit Server(ServerOptions options);
    ~Server();

    // Its changes are stored before it is answered; when they cannot be, they are undone and it is answered 500.
    HttpResponse handle(const HttpRequest& request);
    // Flips a control switch, stored as a request is; throws Refusal.
    QJsonObject control(const QString& name, const Json& arguments);
    // Stores what has changed for work that no caller waits for: socket messages and timers call it. What cannot be
    // stored waits for the next commit. Within a request it waits for the request's end.
    void commit();
    // Undoes what a request did outside the stored documents, should its changes not be stored. Outside a request
    // there is nothing to undo.
    void onUndone(std::function<void()> undo);

    const ServerOptions& options() const { return m_options; }
    Store& store() { return *m_store; }
    Accounts& accounts() { return *m_accounts; }
    Tokens& tokens() { return *m_tokens; }
    SmsCodes& smsCodes() { return *m_smsCodes; }
    Realtime& realtime() { return *m_realtime; }
    Tables& tables() { return *m_tables; }
    // Follows the seed, so it is for shuffles and names, never for secrets.
    QRandomGenerator& random() { return m_random; }

private:
    // Stores the changes of a caller's work, or undoes them and throws Refusal.
    void commitForCaller();
    // The accounts handed out for change, then every changed document.
    Store::Commit writeChanges(Store::IfUnwritten ifUnwritten);

    ServerOptions m_options;
    std::unique_ptr<Store> m_store;
    QRandomGenerator m_random;
    std::unique_ptr<Accounts> m_accounts;
    std::unique_ptr<Tokens> m_tokens;
    std::unique_ptr<SmsCodes> m_smsCodes;
    std::unique_ptr<Realtime> m_realtime;
    std::unique_ptr<Tables> m_tables;
    // While a request or a switch is answered, whose own commit stores or undoes what it changed.
    bool m_isAnswering = false;
    std::vector<std::function<void()>> m_undos;
};

} // namespace devserver
