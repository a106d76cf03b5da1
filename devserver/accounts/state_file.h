// The SQLite file behind the store: held by one server for its life, read strictly before anything is written to it,
// and marked as this server's when it is adopted, so that a file that it did not make is never changed.
#pragma once

#include <QJsonObject>
#include <QSqlDatabase>

#include <map>

namespace devserver {

class StateFile {
public:
    // Takes the file for this server, creating it when there is none. Throws std::runtime_error naming the file and
    // what is wrong with it, leaving it as it was: another server holds it, or it is not a file of this server's
    // that this server can read.
    explicit StateFile(QString path);
    ~StateFile();
    StateFile(const StateFile&) = delete;
    StateFile& operator=(const StateFile&) = delete;

    const QString& path() const { return m_path; }
    // What the file held when it was taken.
    std::map<QString, QJsonObject> takeDocuments() { return std::move(m_documents); }
    // Opened on the first call, which adopts the file: marks it as this server's and lets only its owner read it.
    // Empty, with the reason, when the file cannot be written.
    QSqlDatabase writer(QString& failure);

private:
    void take();
    void read();
    bool adopt(QString& failure);

    QString m_path;
    // The descriptor that holds the lock, open for the server's life, so that the lock ends with the process.
    int m_lock = -1;
    QString m_writer;
    std::map<QString, QJsonObject> m_documents;
};

} // namespace devserver
