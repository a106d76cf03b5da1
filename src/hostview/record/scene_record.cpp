/*
 * Turns recorded lines into a frame with its items, into faults and into names. Each reader splits
 * the text, has expect check a line's record and members, and then converts it inside read, which
 * ties a missing or mistyped member to the line's number. The first bad line ends the whole
 * reading with an exception, so no partial result is returned.
 */
#include "hostview/record/scene_record.h"

using RecordLines::expect;
using RecordLines::read;

namespace {

QRect areaOf(const Json& line)
{
    return {line["x"].required<int>(), line["y"].required<int>(), line["width"].required<int>(),
            line["height"].required<int>()};
}

} // namespace

// Names need not be unique, so copies of all matches are returned in the frame's order, or an
// empty list.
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
    const auto lines = RecordLines::split(text);
    if (lines.isEmpty())
        throw Error("the state holds no frame");
    Frame frame;
    for (const auto& line : lines) {
        if (line.number == lines.first().number) {
            expect(line, "frame", version, {"time"});
            frame.time = read(line, [](const Json& json) { return json["time"].required<qint64>(); });
            continue;
        }
        // The frame line has already given the version, so an item that carries one is refused.
        expect(line, "item", std::nullopt,
               {"name", "x", "y", "width", "height", "gripX", "gripY", "clickable", "cover", "flags", "text"});
        frame.items.append(read(line, [](const Json& json) {
            Item item{.name = json["name"].required<QString>(),
                      .area = areaOf(json),
                      .grip = {json["gripX"].required<int>(), json["gripY"].required<int>()},
                      .clickable = json["clickable"].required<bool>(),
                      .cover = json["cover"].optional<QString>(),
                      .text = json["text"].required<QString>()};
            // required is called only for the error it throws when flags is missing or not an
            // array; its value is not used.
            if (!json["flags"].isArray())
                json["flags"].required<QJsonArray>();
            for (const auto& flag : json["flags"].items())
                item.flags.append(flag.required<QString>());
            return item;
        }));
    }
    return frame;
}

// Unlike a state, an empty text is accepted and gives an empty list.
QList<SceneRecord::Fault> SceneRecord::readEvents(const QByteArray& text)
{
    QList<Fault> faults;
    for (const auto& line : RecordLines::split(text)) {
        // An unjudged line must name its item and may hold no player or picture. A line that names
        // neither record takes the other branch and is refused there for not being a fault.
        const bool unjudged = line.json["record"].ifType<QString>() == "unjudged";
        if (unjudged)
            expect(line, "unjudged", version, {"time", "kind", "item", "x", "y", "width", "height", "detail"});
        else
            expect(line, "fault", version,
                   {"time", "kind", "item", "x", "y", "width", "height", "player", "detail", "picture"});
        // The x member decides about the area: without it there is none, and with it y, width and
        // height are required too.
        faults.append(read(line, [unjudged](const Json& json) {
            return Fault{.time = json["time"].required<qint64>(),
                         .kind = json["kind"].required<QString>(),
                         .item = unjudged ? std::optional(json["item"].required<QString>())
                                          : json["item"].optional<QString>(),
                         .area = json["x"].isAbsent() ? std::nullopt : std::optional(areaOf(json)),
                         .player = json["player"].optional<QString>(),
                         .detail = json["detail"].required<QString>(),
                         .picture = json["picture"].optional<QString>(),
                         .unjudged = unjudged};
        }));
    }
    return faults;
}

QStringList SceneRecord::readNames(const QByteArray& text)
{
    QStringList names;
    for (const auto& line : RecordLines::split(text)) {
        // Here every line carries the version, since no leading line gives it for the rest.
        expect(line, "name", version, {"name"});
        names.append(read(line, [](const Json& json) { return json["name"].required<QString>(); }));
    }
    return names;
}
