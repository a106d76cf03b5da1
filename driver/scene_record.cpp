/*
 * Turns the text files of a record folder into frames, names and faults. Each call reads its file
 * again and only the path is kept, so two calls may describe different moments. State and event
 * lines that do not fit are dropped without a word.
 */
#include "driver/scene_record.h"

#include "driver/files.h"

#include <QDir>
#include <QFile>

namespace {

// The fields of a state line: the name, the rectangle, the grip, whether it takes clicks, its cover, its flags and,
// to the end of the line, its text.
constexpr int fixedFields = 10;

std::optional<SceneItem> parseItem(const QByteArray& line)
{
    const auto fields = line.split(' ');
    if (fields.size() < fixedFields)
        return std::nullopt;
    bool good = true;
    // Notes a failure in `good` and carries on, so one check after all six numbers is enough.
    auto number = [&](int i) {
        bool ok = false;
        const int value = fields[i].toInt(&ok);
        good = good && ok;
        return value;
    };
    SceneItem item;
    item.name = QString::fromUtf8(fields[0]);
    item.area = QRect(number(1), number(2), number(3), number(4));
    item.grip = QPoint(number(5), number(6));
    item.clickable = fields[7] == "1";
    if (fields[8] != "-")
        item.cover = QString::fromUtf8(fields[8]);
    if (fields[9] != "-")
        item.flags = QString::fromUtf8(fields[9]).split(',');
    // The split also cut up the text, so its pieces are joined again: of 12 fields the last two,
    // `two` and `words`, give `two words`; with 10 the text is empty.
    item.text = QString::fromUtf8(fields.mid(fixedFields).join(' '));
    if (!good)
        return std::nullopt;
    return item;
}

} // namespace

bool SceneFrame::shows(const QString& name) const
{
    return find(name) != nullptr;
}

// The pointer leads into `items`, so it holds only while this frame lives and its list is
// unchanged.
const SceneItem* SceneFrame::find(const QString& name) const
{
    for (const auto& item : items)
        if (item.name == name)
            return &item;
    return nullptr;
}

QList<SceneItem> SceneFrame::findAll(const QString& name) const
{
    QList<SceneItem> found;
    for (const auto& item : items)
        if (item.name == name)
            found.append(item);
    return found;
}

SceneFrame SceneFrame::parse(const QByteArray& text)
{
    SceneFrame frame;
    for (const auto& line : text.split('\n')) {
        // The empty piece after the last newline reaches parseItem too, and is skipped for having
        // too few fields.
        if (line.startsWith("frame "))
            frame.at = Micros(line.mid(6).toLongLong());
        else if (auto item = parseItem(line))
            frame.items.append(std::move(*item));
    }
    return frame;
}

SceneRecord::SceneRecord(QString folder)
    : m_folder(std::move(folder))
{
}

SceneFrame SceneRecord::latest() const
{
    return SceneFrame::parse(contents(QDir(m_folder).filePath("state")));
}

QSet<QString> SceneRecord::everSeen() const
{
    QSet<QString> names;
    for (const auto& line : contents(QDir(m_folder).filePath("names")).split('\n'))
        if (!line.isEmpty())
            names.insert(QString::fromUtf8(line));
    return names;
}

QList<SceneFault> SceneRecord::faults() const
{
    return parseFaults(contents(QDir(m_folder).filePath("events")));
}

void SceneRecord::forgetLatest() const
{
    QFile::remove(QDir(m_folder).filePath("state"));
}

QList<SceneFault> SceneRecord::parseFaults(const QByteArray& text)
{
    QList<SceneFault> faults;
    for (const auto& line : text.split('\n')) {
        if (!line.startsWith("fault "))
            continue;
        // `fault 1500 x` gives 1500; a word that is no number gives 0, and the line is still kept.
        const auto at = line.split(' ').value(1).toLongLong();
        faults.append({Micros(at), QString::fromUtf8(line)});
    }
    return faults;
}
