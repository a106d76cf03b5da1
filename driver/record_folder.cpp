#include "driver/record_folder.h"

#include "driver/driver_error.h"
#include "driver/files.h"
#include "driver/wall_clock.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Reads the file through the reader, a break of its schema naming the file.
template <class Read>
auto readThrough(const QString& path, Read read) -> decltype(read(QByteArray()))
{
    const auto text = contents(path);
    if (text.isEmpty())
        return {};
    try {
        return read(text);
    } catch (const SceneRecord::Error& error) {
        throw DriverError(path + " breaks the record's schema: " + error.what());
    }
}

// The engine appends to the faults and the names while they are read: a last line without its newline is still being
// written, and is read on the next look. The latest frame is put in place whole.
template <class Read>
auto wholeLinesThrough(Read read)
{
    return [read](QByteArray text) {
        text.truncate(text.lastIndexOf('\n') + 1);
        return read(text);
    };
}

} // namespace

const SceneRecord::Item* findIn(const SceneRecord::Frame& frame, const QString& name)
{
    for (const auto& item : frame.items)
        if (item.name == name)
            return &item;
    return nullptr;
}

RecordFolder::RecordFolder(QString folder)
    : m_folder(std::move(folder))
{
}

SceneRecord::Frame RecordFolder::latest() const
{
    return readThrough(QDir(m_folder).filePath("state"), SceneRecord::readState);
}

QSet<QString> RecordFolder::everSeen() const
{
    const auto names = readThrough(QDir(m_folder).filePath("names"), wholeLinesThrough(SceneRecord::readNames));
    return {names.begin(), names.end()};
}

QList<SceneRecord::Fault> RecordFolder::faults() const
{
    return readThrough(QDir(m_folder).filePath("events"), wholeLinesThrough(SceneRecord::readEvents));
}

void RecordFolder::forgetLatest() const
{
    QFile::remove(QDir(m_folder).filePath("state"));
}

void RecordFolder::addFault(const QString& detail, const QString& player, const QString& picture) const
{
    QJsonObject line{{"record", "fault"},
                     {"version", SceneRecord::version},
                     {"time", qint64(wallNow().count())},
                     {"kind", "driver"},
                     {"detail", detail},
                     {"picture", picture.isEmpty() ? QJsonValue() : QJsonValue(picture)}};
    if (!player.isEmpty())
        line["player"] = player;
    QFile file(QDir(m_folder).filePath("events"));
    if (!file.open(QIODevice::Append) || file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n') < 0)
        throw DriverError("cannot write a fault into " + file.fileName());
}

QString RecordFolder::readable(const SceneRecord::Fault& fault)
{
    return QString("%1 %2 %3 %4 | %5 | %6")
        .arg(fault.unjudged ? "could not judge" : "fault")
        .arg(fault.time)
        .arg(fault.kind, fault.item.value_or(fault.player.value_or("-")), fault.detail, fault.picture.value_or("-"));
}
