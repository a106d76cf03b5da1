// Everything that outlives the server: named JSON documents in one SQLite file.
#pragma once

#include <QJsonObject>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace devserver {

class StateFile;

class Store {
public:
    // What becomes of the changes of the work that ends when they cannot be written.
    enum class IfUnwritten {
        // They wait for the next commit: the work had no caller to tell.
        keep,
        // They are undone, and their caller is told; changes of earlier work still wait for the next commit.
        undo,
    };

    struct Commit {
        bool written = true;
        // The documents that were put back as they were before the work.
        std::vector<QString> undone;
        // SQLite's words.
        QString failure;
    };

    // Throws std::runtime_error, naming the file and what is wrong with it, when the file cannot be used; the file is
    // then left as it was. Without a file the documents stay in memory.
    explicit Store(const QString& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Empty when the documents stay in memory.
    QString file() const;
    // Empty when there is no such document.
    QJsonObject read(const QString& name) const;
    std::vector<QJsonObject> readAll(const QString& namePrefix) const;
    // The document, created if need be. Change it before the next commit.
    QJsonObject& edit(const QString& name);
    void remove(const QString& name);

    // Writes every change not yet written in one transaction, and begins the next piece of work. A failure is logged
    // with the file and SQLite's words.
    Commit commit(IfUnwritten ifUnwritten);

private:
    void remember(const QString& name);
    bool write(QString& failure);

    std::unique_ptr<StateFile> m_file;
    std::map<QString, QJsonObject> m_documents;
    // Changed since they were last written.
    std::set<QString> m_unwritten;
    struct Before {
        // Nothing for one that did not exist.
        std::optional<QJsonObject> document;
        bool wasUnwritten = false;
    };
    // What each document changed by the present piece of work was before it.
    std::map<QString, Before> m_before;
};

} // namespace devserver
