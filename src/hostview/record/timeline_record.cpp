/*
 * Turns a growing text of records, one to a line, into what the run has shown so far. append cuts
 * the text after its last newline, keeps the rest for the next call and hands the whole lines in
 * order to take, which checks each against the members of its kind and updates the frames, the
 * renderer or the tables kept by name. Order matters, since a later shown, hidden or grips record
 * replaces or removes what an earlier one set.
 */
#include "hostview/record/timeline_record.h"

using RecordLines::expect;
using RecordLines::read;
using std::chrono::microseconds;

namespace {

microseconds timeOf(const Json& line)
{
    return microseconds(line["time"].required<qint64>());
}

} // namespace

void TimelineRecord::Timeline::append(const QByteArray& text)
{
    m_unfinished += text;
    // With "ab\ncd" held, end is 2: "ab\n" is taken now, and "cd" waits until a later piece brings
    // its newline.
    const auto end = m_unfinished.lastIndexOf('\n');
    if (end < 0)
        return;
    const auto whole = m_unfinished.left(end + 1);
    // The whole lines leave the buffer before they are parsed, so a line that throws is not met
    // again by the next append.
    m_unfinished.remove(0, end + 1);
    // After three lines in earlier pieces, a piece of two starts at 4 and leaves m_lines at 5, so
    // a refusal names the place in the whole text.
    const auto first = m_lines + 1;
    m_lines += int(whole.count('\n'));
    for (const auto& line : RecordLines::split(whole, first))
        take(line);
}

void TimelineRecord::Timeline::take(const RecordLines::Line& line)
{
    // A record member that is missing or not a string becomes an empty kind, which ends in the
    // refusal at the bottom.
    const auto record = line.json["record"].ifType<QString>().value_or(QString());
    if (record == "frame") {
        expect(line, record, version, {"time", "spent"});
        m_frames.append(read(line, [](const Json& json) {
            return Frame{.at = timeOf(json), .spent = microseconds(json["spent"].required<qint64>())};
        }));
    } else if (record == "renderer") {
        expect(line, record, version, {"name"});
        const auto name = read(line, [](const Json& json) { return json["name"].required<QString>(); });
        // Whatever a client started again into the same file says, the first frame's renderer is the one measured.
        if (m_renderer.isEmpty())
            m_renderer = name;
    } else if (record == "shown" || record == "hidden") {
        expect(line, record, version, {"name", "time"});
        const auto [name, time] =
            read(line, [](const Json& json) { return std::pair(json["name"].required<QString>(), timeOf(json)); });
        if (record == "shown") {
            m_shownSince.insert(name, time);
        } else {
            m_shownSince.remove(name);
            // The grips go with the time, so that grips() is empty for a hidden name.
            m_grips.remove(name);
        }
    } else if (record == "grips") {
        expect(line, record, version, {"name", "time", "grips"});
        auto [name, grips] = read(line, [&line](const Json& json) {
            const auto name = json["name"].required<QString>();
            json["grips"].required<QJsonArray>();
            QList<QPoint> grips;
            for (const auto& grip : json["grips"].items()) {
                // Carries the number of the enclosing line, so that a refused grip is reported
                // where it stands in the file.
                const RecordLines::Line point{line.number, grip};
                if (!grip.isObject())
                    RecordLines::refuse(point, "a grip is not an object");
                for (const auto& [member, value] : grip.members()) {
                    if (member != "x" && member != "y")
                        RecordLines::refuse(point, "unknown member " + member + " of a grip");
                }
                grips.append({grip["x"].required<int>(), grip["y"].required<int>()});
            }
            json["time"].required<qint64>(); // checked, though only the latest grips count
            return std::pair(name, grips);
        });
        // Replaces the earlier list as a whole; grips are not merged.
        m_grips.insert(name, std::move(grips));
    } else {
        RecordLines::refuse(line, "a frame, renderer, shown, hidden or grips record was expected");
    }
}

std::optional<microseconds> TimelineRecord::Timeline::firstFrame() const
{
    return m_frames.isEmpty() ? std::nullopt : std::optional(m_frames.first().at);
}

std::optional<microseconds> TimelineRecord::Timeline::shownSince(const QString& name) const
{
    const auto found = m_shownSince.constFind(name);
    return found == m_shownSince.cend() ? std::nullopt : std::optional(*found);
}

TimelineRecord::Timeline TimelineRecord::parse(const QByteArray& text)
{
    Timeline timeline;
    timeline.append(text);
    return timeline;
}
