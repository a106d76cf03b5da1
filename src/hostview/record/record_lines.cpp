/*
 * Splits a text into numbered JSON lines and checks them against a schema, throwing at the first
 * break. expect looks for a wrong record or version and for members too many; a missing member
 * shows only when the line is read.
 */
#include "hostview/record/record_lines.h"

QList<RecordLines::Line> RecordLines::split(const QByteArray& text, int firstNumber)
{
    QList<Line> lines;
    int number = firstNumber - 1;
    for (const auto& piece : text.split('\n')) {
        ++number;
        if (piece.isEmpty())
            continue;
        const auto json = Json::parse(piece);
        if (!json || !json->isObject())
            throw RecordError(QString("line %1 is not a JSON object").arg(number).toStdString());
        lines.append({number, *json});
    }
    return lines;
}

void RecordLines::refuse(const Line& line, const QString& what)
{
    throw RecordError(QString("line %1: %2").arg(line.number).arg(what).toStdString());
}

void RecordLines::expect(const Line& line, const QString& record, std::optional<int> version,
                         const QStringList& members)
{
    if (line.json["record"].ifType<QString>() != record)
        refuse(line, QString("a %1 record was expected").arg(record));
    if (version && line.json["version"].ifType<int>() != *version)
        refuse(line, QString("version %1 was expected").arg(*version));
    for (const auto& [name, value] : line.json.members()) {
        // A version member is allowed only where the caller asked for a version.
        if (name != "record" && !(version && name == "version") && !members.contains(name))
            refuse(line, "unknown member " + name);
    }
}
