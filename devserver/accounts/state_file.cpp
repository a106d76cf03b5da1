#include "devserver/accounts/state_file.h"

#include "core/data/json.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace devserver {
namespace {

// "Hokm" in ASCII: what marks a file as this server's, where SQLite keeps a file's application.
constexpr qint64 applicationId = 0x486f'6b6d;
// The layout of the file: one table of named JSON documents. The server of the previous layout left both marks at 0.
constexpr qint64 formatVersion = 1;
constexpr auto documentsTable = "documents (name TEXT PRIMARY KEY, json TEXT NOT NULL)";

const QByteArray sqliteHeader("SQLite format 3\0", 16);
// What SQLite keeps beside a file while it is in use; a file that is refused is left without any it did not have.
constexpr std::array sideFileSuffixes{"-wal", "-shm", "-journal"};

[[noreturn]] void refuse(const QString& path, const QString& what)
{
    throw std::runtime_error(QString("cannot use the state file %1: it %2").arg(path, what).toStdString());
}

// An SQLite connection that is removed with this.
class SqlConnection {
public:
    SqlConnection(const QString& path, const QString& options)
        : m_name(QUuid::createUuid().toString())
    {
        auto database = QSqlDatabase::addDatabase("QSQLITE", m_name);
        database.setDatabaseName(path);
        database.setConnectOptions(options);
        database.open();
    }
    ~SqlConnection() { QSqlDatabase::removeDatabase(m_name); }
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
};

} // namespace

StateFile::StateFile(QString path)
    : m_path(std::move(path))
{
    try {
        take();
        read();
    } catch (...) {
        if (m_lock >= 0)
            ::close(m_lock);
        throw;
    }
}

StateFile::~StateFile()
{
    if (!m_writer.isEmpty())
        QSqlDatabase::removeDatabase(m_writer);
    // Only after SQLite has let go of the file: closing a descriptor of it drops every lock the process holds on it.
    ::close(m_lock);
}

// The lock is the kernel's, so it ends with the process however that ends, and it is taken before the file is read.
void StateFile::take()
{
    const auto name = QFile::encodeName(m_path);
    m_lock = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_lock < 0)
        refuse(m_path, QString("cannot be opened: ") + std::strerror(errno));
    if (::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        refuse(m_path,
               errno == EWOULDBLOCK ? QString("is in use by another server: stop that one, or give this one "
                                              "another --state")
                                    : QString("cannot be locked: ") + std::strerror(errno));
    }
    QByteArray header(sqliteHeader.size(), '\0');
    const auto got = ::pread(m_lock, header.data(), header.size(), 0);
    if (got != 0 && header != sqliteHeader)
        refuse(m_path, "is not an SQLite database");
}

// Through a connection that only reads. SQLite still leaves side files beside a file in the write-ahead mode, so
// those that were not there before go once it has closed.
void StateFile::read()
{
    std::vector<QString> sideFiles;
    for (const auto* suffix : sideFileSuffixes) {
        if (!QFile::exists(m_path + suffix))
            sideFiles.push_back(m_path + suffix);
    }
    const auto removeSideFiles = [&] {
        for (const auto& file : sideFiles)
            QFile::remove(file);
    };
    try {
        const SqlConnection reader(m_path, "QSQLITE_OPEN_READONLY");
        auto database = reader.database();
        const auto fail = [&](const QSqlError& error) { refuse(m_path, "cannot be read: " + error.databaseText()); };
        if (!database.isOpen())
            fail(database.lastError());
        QSqlQuery query(database);
        const auto number = [&](const char* statement) {
            if (!query.exec(statement) || !query.next())
                fail(query.lastError());
            return query.value(0).toLongLong();
        };
        const auto application = number("PRAGMA application_id");
        const auto format = number("PRAGMA user_version");
        if (format > formatVersion) {
            refuse(m_path,
                   QString("has the format %1, which only a newer server reads (this one reads up to %2)")
                       .arg(format)
                       .arg(formatVersion));
        }
        if (application != applicationId && (application != 0 || format != 0))
            refuse(m_path, QString("was made by another program (application id %1)").arg(application));

        if (!query.exec("SELECT name, sql FROM sqlite_schema WHERE name NOT LIKE 'sqlite_autoindex_documents_%'"))
            fail(query.lastError());
        QStringList tables;
        bool hasDocuments = false;
        while (query.next()) {
            tables.append(query.value(0).toString());
            hasDocuments = hasDocuments || query.value(1).toString() == QString("CREATE TABLE ") + documentsTable;
        }
        if (tables.size() > int(hasDocuments) || (application == applicationId && !hasDocuments))
            refuse(m_path, "was made by another program: it holds the tables " + tables.join(", "));

        if (hasDocuments && !query.exec("SELECT name, json FROM documents"))
            fail(query.lastError());
        while (hasDocuments && query.next()) {
            const auto name = query.value(0).toString();
            const auto document = Json::parse(query.value(1).toByteArray());
            if (!document || !document->isObject())
                refuse(m_path, "holds the document " + name + ", which cannot be read: its JSON is not an object");
            m_documents[name] = document->raw().toObject();
        }
    } catch (...) {
        removeSideFiles();
        throw;
    }
    removeSideFiles();
}

QSqlDatabase StateFile::writer(QString& failure)
{
    if (m_writer.isEmpty()) {
        m_writer = QUuid::createUuid().toString();
        QSqlDatabase::addDatabase("QSQLITE", m_writer).setDatabaseName(m_path);
        if (!adopt(failure)) {
            QSqlDatabase::removeDatabase(m_writer);
            m_writer.clear();
            return {};
        }
    }
    return QSqlDatabase::database(m_writer, false);
}

// The marks go in before the write-ahead mode, so that a new file carries them in its own first page.
bool StateFile::adopt(QString& failure)
{
    // It holds the keys that sign the tokens. SQLite makes its side files with the file's own mode, so the mode goes
    // first; side files that a server before left are set as well.
    if (::fchmod(m_lock, S_IRUSR | S_IWUSR) != 0) {
        failure = QString("cannot be made private: ") + std::strerror(errno);
        return false;
    }
    for (const auto* suffix : sideFileSuffixes) {
        if (QFile::exists(m_path + suffix))
            QFile::setPermissions(m_path + suffix, QFile::ReadOwner | QFile::WriteOwner);
    }
    auto database = QSqlDatabase::database(m_writer, false);
    if (!database.open()) {
        failure = database.lastError().databaseText();
        return false;
    }
    QSqlQuery query(database);
    for (const auto& statement :
         {QString("PRAGMA application_id = %1").arg(applicationId),
          QString("PRAGMA user_version = %1").arg(formatVersion), QString("PRAGMA journal_mode = WAL"),
          QString("PRAGMA synchronous = NORMAL"), QString("CREATE TABLE IF NOT EXISTS ") + documentsTable}) {
        if (!query.exec(statement)) {
            failure = query.lastError().databaseText();
            return false;
        }
    }
    return true;
}

} // namespace devserver
