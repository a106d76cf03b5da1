/*
 * Reads records written as one JSON object per line: a state becomes a Frame with its items,
 * events become faults, and names a list of texts. Each reader takes its lines from linesOf, has
 * expect refuse a wrong record, version or member, and only then reads the values through
 * readLine. Bad input surfaces as an Error, which names the line wherever one is to blame.
 */
#include "scene_record.h"

#include "core/data/json.h"

namespace {

using SceneRecord::Error;

// The lines of a record, each a JSON object; an empty last line is where the writer stopped.
QList<std::pair<int, Json>> linesOf(const QByteArray& text)
{
    QList<std::pair<int, Json>> lines;
    int number = 0;
    for (const auto& line : text.split('\n')) {
        ++number;
        if (line.isEmpty())
            continue;
        const auto json = Json::parse(line);
        if (!json || !json->isObject())
            throw Error(QString("line %1 is not a JSON object").arg(number).toStdString());
        lines.append({number, *json});
    }
    return lines;
}

// Checks the line's record and version, and that it holds no member but those named, before it is read.
void expect(int number, const Json& line, const char* record, bool versioned, const QStringList& members)
{
    const auto fail = [number](const QString& what) {
        throw Error(QString("line %1: %2").arg(number).arg(what).toStdString());
    };
    if (line["record"].ifType<QString>() != QString(record))
        fail(QString("a %1 record was expected").arg(record));
    if (versioned && line["version"].ifType<int>() != SceneRecord::version)
        fail(QString("version %1 was expected").arg(SceneRecord::version));
    // A version is let through only where one is expected; on an item it is refused as an unknown
    // member.
    for (const auto& [name, value] : line.members()) {
        if (name != "record" && !(versioned && name == "version") && !members.contains(name))
            fail("unknown member " + name);
    }
}

// Gives what read returns, and turns a JsonError, which does not know its line, into an Error that
// names it.
template <class Read>
auto readLine(int number, const Json& line, Read read)
{
    try {
        return read(line);
    } catch (const JsonError& error) {
        throw Error(QString("line %1: %2").arg(number).arg(error.what()).toStdString());
    }
}

QRect areaOf(const Json& line)
{
    return {line["x"].required<int>(), line["y"].required<int>(), line["width"].required<int>(),
            line["height"].required<int>()};
}

} // namespace

// Several items may share a name; they come in the order of the record, and the list is empty when
// none has it.
QList<SceneRecord::Item> SceneRecord::Frame::named(const QString& name) const
{
    QList<Item> found;
    for (const auto& item : items) {
        if (item.name == name)
            found.append(item);
    }
    return found;
}

SceneRecord::Frame SceneRecord::readState(const QByteArray& text)
{
    const auto lines = linesOf(text);
    if (lines.isEmpty())
        throw Error("the state holds no frame");
    Frame frame;
    for (const auto& [number, line] : lines) {
        // The first line is known by its number, which no other line shares. It need not be 1, as
        // empty lines may come before it.
        if (number == lines.first().first) {
            expect(number, line, "frame", true, {"time"});
            frame.time = readLine(number, line, [](const Json& json) { return json["time"].required<qint64>(); });
            continue;
        }
        expect(number, line, "item", false,
               {"name", "x", "y", "width", "height", "gripX", "gripY", "clickable", "cover", "flags", "text"});
        frame.items.append(readLine(number, line, [](const Json& json) {
            Item item{.name = json["name"].required<QString>(),
                      .area = areaOf(json),
                      .grip = {json["gripX"].required<int>(), json["gripY"].required<int>()},
                      .clickable = json["clickable"].required<bool>(),
                      .cover = json["cover"].optional<QString>(),
                      .text = json["text"].required<QString>()};
            // Called only for its exception: flags that are missing or no array are refused with
            // the usual message.
            if (!json["flags"].isArray())
                json["flags"].required<QJsonArray>();
            for (const auto& flag : json["flags"].items())
                item.flags.append(flag.required<QString>());
            return item;
        }));
    }
    return frame;
}

QList<SceneRecord::Fault> SceneRecord::readEvents(const QByteArray& text)
{
    QList<Fault> faults;
    // Each fault carries its own version, and an empty text gives an empty list, whereas readState
    // refuses one.
    for (const auto& [number, line] : linesOf(text)) {
        expect(number, line, "fault", true,
               {"time", "kind", "item", "x", "y", "width", "height", "player", "detail", "picture"});
        faults.append(readLine(number, line, [](const Json& json) {
            // The area is there or not as a whole, and x decides: without x there is none, and
            // with x the other three numbers are required.
            return Fault{.time = json["time"].required<qint64>(),
                         .kind = json["kind"].required<QString>(),
                         .item = json["item"].optional<QString>(),
                         .area = json["x"].isAbsent() ? std::nullopt : std::optional(areaOf(json)),
                         .player = json["player"].optional<QString>(),
                         .detail = json["detail"].required<QString>(),
                         .picture = json["picture"].optional<QString>()};
        }));
    }
    return faults;
}

QStringList SceneRecord::readNames(const QByteArray& text)
{
    QStringList names;
    for (const auto& [number, line] : linesOf(text)) {
        expect(number, line, "name", true, {"name"});
        names.append(readLine(number, line, [](const Json& json) { return json["name"].required<QString>(); }));
    }
    return names;
}
