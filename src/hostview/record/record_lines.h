// What the readers of the engine's records share: lines of JSON objects, each checked for the record it names, its
// version and the members its schema allows, and a break of the schema reported with the line's number.
#pragma once

#include "core/data/json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// A line that breaks its record's schema, with its number, counted from 1.
class RecordError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

namespace RecordLines {

struct Line {
    int number = 0;
    Json json;
};

// The whole lines of the text, each a JSON object; an empty line is skipped. Numbers count on from `firstNumber`.
QList<Line> split(const QByteArray& text, int firstNumber = 1);

// Throws RecordError for the line, naming its number.
[[noreturn]] void refuse(const Line& line, const QString& what);

// Checks the line's record and, when `version` is given, its version, and that it holds no member but those named.
void expect(const Line& line, const QString& record, std::optional<int> version, const QStringList& members);

// Reads the line with `read`, a member missing or of the wrong type refused with the line's number.
template <class Read>
auto read(const Line& line, Read reader)
{
    try {
        return reader(line.json);
    } catch (const JsonError& error) {
        refuse(line, error.what());
    }
}

} // namespace RecordLines
