// Everything that outlives the server: named JSON documents in one SQLite file.
#pragma once

#include <QJsonObject>

#include <map>
#include <set>

namespace devserver {

class Store {
public:
    // Throws std::runtime_error when the file cannot be used. Without a file the documents stay in memory.
    explicit Store(const QString& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Empty when there is no such document.
    QJsonObject read(const QString& name) const;
    std::vector<QJsonObject> readAll(const QString& namePrefix) const;
    // The document, created if need be. Change it before the next commit.
    QJsonObject& edit(const QString& name);
    void remove(const QString& name);

    // Writes the changed documents in one transaction.
    void commit();

private:
    void load(const QString& file);

    QString m_connection;
    std::map<QString, QJsonObject> m_documents;
    std::set<QString> m_changed;
};

} // namespace devserver
