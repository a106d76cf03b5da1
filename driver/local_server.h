// The local game server with its switches open, on a port of its own choosing, and a copy of the client that talks to
// it.
#pragma once

#include "driver/child_process.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

class LocalServer {
public:
    struct Options {
        QString dist; // the release build's dist folder
        QString folder; // where its state and log are kept
        int seed = 0;
        QString key; // the client key; empty for the server's own default
    };

    // Throws DriverError, with the server's log, when it does not listen within 30 s.
    explicit LocalServer(Options options);

    int port() const { return m_port; }
    const QString& key() const { return m_key; }

    // A switch of the server; the body of its answer, or nothing when it refused or did not answer within 10 s.
    std::optional<QByteArray> control(const QString& name, const QJsonObject& arguments = {}) const;

    // A copy of the release client in the folder that talks to this server. The client takes its server from its asset
    // folder, so the copy's configuration names this one; the rest of the build is linked.
    void copyClient(const QString& folder) const;

private:
    Options m_options;
    QString m_key;
    std::unique_ptr<ChildProcess> m_process;
    int m_port = 0;
};
