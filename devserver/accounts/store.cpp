/*
 * Holds the documents in memory and brings the file up to date in commit(). Both edit() and
 * remove() first call remember(), which marks the name as unwritten and keeps what the document
 * was before the present piece of work. commit() then writes all unwritten names in one
 * transaction or, when that fails, keeps the changes or puts the remembered documents back. Reads
 * are answered from memory, so they see changes that are not yet written.
 */
#include "devserver/accounts/store.h"

#include "core/data/json.h"
#include "devserver/accounts/state_file.h"

#include <QSqlError>
#include <QSqlQuery>

namespace devserver {

Store::Store(const QString& file)
    : m_file(file.isEmpty() ? nullptr : std::make_unique<StateFile>(file))
{
    if (m_file)
        m_documents = m_file->takeDocuments();
}

// Defined here, where StateFile is complete, as the unique_ptr needs that to delete it.
Store::~Store() = default;

QString Store::file() const
{
    return m_file ? m_file->path() : QString();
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

// Must run before the change. Only the first call for a name in a piece of work takes the copy, so
// after two edits an undo still goes back to what stood before the first.
void Store::remember(const QString& name)
{
    if (!m_before.contains(name)) {
        const auto found = m_documents.find(name);
        m_before[name] = {.document = found == m_documents.end() ? std::nullopt : std::optional(found->second),
                          .wasUnwritten = m_unwritten.contains(name)};
    }
    m_unwritten.insert(name);
}

QJsonObject& Store::edit(const QString& name)
{
    remember(name);
    return m_documents[name];
}

// The name stays among the unwritten ones though its document is gone, which is how write() knows
// to delete the row.
void Store::remove(const QString& name)
{
    remember(name);
    m_documents.erase(name);
}

bool Store::write(QString& failure)
{
    // Without a file this counts as success, so commit() clears its marks and never reaches the
    // code that uses m_file.
    if (!m_file || m_unwritten.empty())
        return true;
    auto database = m_file->writer(failure);
    if (!database.isValid())
        return false;
    QSqlQuery query(database);
    const auto writeOne = [&](const QString& name) {
        const bool exists = m_documents.contains(name);
        query.prepare(exists ? "REPLACE INTO documents VALUES (?, ?)" : "DELETE FROM documents WHERE name = ?");
        query.addBindValue(name);
        if (exists)
            query.addBindValue(QString(encodeJson(read(name))));
        return query.exec();
    };
    if (!database.transaction()) {
        failure = database.lastError().databaseText();
        return false;
    }
    // all_of stops at the first statement that fails, so the query still holds that error below;
    // when it holds none, the commit failed and the database has the reason.
    if (std::ranges::all_of(m_unwritten, writeOne) && database.commit())
        return true;
    failure = query.lastError().isValid() ? query.lastError().databaseText() : database.lastError().databaseText();
    database.rollback();
    return false;
}

Store::Commit Store::commit(IfUnwritten ifUnwritten)
{
    // Emptied whether or not the write succeeds, so that the next piece of work takes its own
    // copies.
    auto before = std::exchange(m_before, {});
    QString failure;
    if (write(failure)) {
        m_unwritten.clear();
        return {};
    }
    Commit commit{.written = false, .failure = failure};
    if (ifUnwritten == IfUnwritten::undo) {
        for (auto& [name, was] : before) {
            if (was.document)
                m_documents[name] = std::move(*was.document);
            else
                m_documents.erase(name);
            // A document left unwritten by earlier work goes back to that work's version and stays
            // marked, so the next commit still writes it.
            if (!was.wasUnwritten)
                m_unwritten.erase(name);
            commit.undone.push_back(name);
        }
    }
    qWarning("The state could not be written to %s (%s): %s", qPrintable(m_file->path()), qPrintable(failure),
             ifUnwritten == IfUnwritten::keep ? "the changes wait for the next try"
                 : commit.undone.empty()      ? "nothing of the request was changed"
                                              : "the request's changes are undone and it is refused");
    return commit;
}

} // namespace devserver
