#include "devserver/accounts/store.h"

#include "core/data/json.h"

#include <QFile>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace devserver {

Store::Store(const QString& file)
    : m_connection(QUuid::createUuid().toString())
{
    try {
        load(file);
    } catch (...) {
        QSqlDatabase::removeDatabase(m_connection);
        throw;
    }
}

Store::~Store()
{
    QSqlDatabase::removeDatabase(m_connection);
}

void Store::load(const QString& file)
{
    const auto fail = [&](const QSqlError& error) {
        throw std::runtime_error(("cannot use the state file " + file + ": " + error.databaseText()).toStdString());
    };
    auto database = QSqlDatabase::addDatabase("QSQLITE", m_connection);
    database.setDatabaseName(file.isEmpty() ? ":memory:" : file);
    if (!database.open())
        fail(database.lastError());
    // It holds the keys that sign the tokens.
    if (!file.isEmpty())
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);

    QSqlQuery query(database);
    for (const auto* statement : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                                  "CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, json TEXT NOT NULL)",
                                  "SELECT name, json FROM documents"}) {
        if (!query.exec(statement))
            fail(query.lastError());
    }
    while (query.next())
        m_documents[query.value(0).toString()] = QJsonDocument::fromJson(query.value(1).toByteArray()).object();
}

QJsonObject Store::read(const QString& name) const
{
    const auto found = m_documents.find(name);
    return found == m_documents.end() ? QJsonObject() : found->second;
}

std::vector<QJsonObject> Store::readAll(const QString& namePrefix) const
{
    std::vector<QJsonObject> documents;
    for (const auto& [name, document] : m_documents) {
        if (name.startsWith(namePrefix))
            documents.push_back(document);
    }
    return documents;
}

QJsonObject& Store::edit(const QString& name)
{
    m_changed.insert(name);
    return m_documents[name];
}

void Store::remove(const QString& name)
{
    m_changed.insert(name);
    m_documents.erase(name);
}

void Store::commit()
{
    if (m_changed.empty())
        return;
    auto database = QSqlDatabase::database(m_connection);
    QSqlQuery query(database);
    const auto write = [&](const QString& name) {
        const bool exists = m_documents.contains(name);
        query.prepare(exists ? "REPLACE INTO documents VALUES (?, ?)" : "DELETE FROM documents WHERE name = ?");
        query.addBindValue(name);
        if (exists)
            query.addBindValue(QString(encodeJson(read(name))));
        return query.exec();
    };
    if (database.transaction() && std::ranges::all_of(m_changed, write) && database.commit()) {
        m_changed.clear();
        return;
    }
    qWarning("The state could not be saved and is kept for the next try: %s", qPrintable(query.lastError().text()));
    database.rollback();
}

} // namespace devserver
