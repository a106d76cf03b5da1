/*
 * Reads one socket message into an Envelope, or into nothing if it breaks a rule. read() wants a
 * single member beside the optional cid, whose key names the kind and whose fields must belong to
 * that kind. Each failed check throws JsonError, which parse() turns into an empty result through
 * tryRead().
 */
#include "devserver/wire/envelope.h"

#include "core/data/enum_names.h"
#include "core/data/json.h"

namespace devserver {
namespace {

// In the order of Kind's members, as are the lists in hasField(), which are indexed by it. A new
// kind needs its place in all three.
constexpr auto kindNames = enumNames<Envelope::Kind>("ping", "match_join", "match_leave", "match_data_send", "pong");

void expect(bool condition)
{
    if (!condition)
        throw JsonError("not an envelope");
}

// Lets both spellings through: "matchDataSend" becomes "match_data_send", and a key already in
// that form stays as it is.
QString snakeCase(const QString& key)
{
    QString name;
    for (const QChar character : key)
        name += character.isUpper() ? QString('_') + character.toLower() : QString(character);
    return name;
}

bool hasField(Envelope::Kind kind, const QString& name)
{
    static const std::array<QStringList, 5> fields{{{},
                                                    {"match_id", "token", "metadata"},
                                                    {"match_id"},
                                                    {"match_id", "op_code", "data", "presences", "reliable"},
                                                    {}}};
    return fields.at(static_cast<std::size_t>(kind)).contains(name);
}

int opcodeOf(const Json& value)
{
    bool isNumber = true;
    // An opcode may come as a number or as text, so 7 and "7" read alike, while "7x" is refused.
    const int opcode = value.raw().isString() ? value.text().toInt(&isNumber) : value.valueOr(0);
    expect(isNumber);
    return opcode;
}

QByteArray dataOf(const Json& value)
{
    // Maps the URL-safe alphabet onto the standard one, so that data in either is decoded.
    const auto standard = value.text().toUtf8().replace('-', '+').replace('_', '/');
    const auto data = QByteArray::fromBase64Encoding(standard, QByteArray::AbortOnBase64DecodingErrors);
    expect(static_cast<bool>(data));
    return *data;
}

Envelope read(const Json& json)
{
    auto members = json.members();
    std::erase_if(members, [](const auto& member) { return member.first == "cid"; });
    expect(members.size() == 1 && members.front().second.isObject());
    const auto kind = kindNames.parse(snakeCase(members.front().first));
    expect(kind.has_value());

    Envelope envelope{.kind = *kind, .cid = json["cid"].text()};
    for (const auto& [key, value] : members.front().second.members()) {
        const auto name = snakeCase(key);
        expect(hasField(*kind, name));
        // The other permitted fields, such as presences and reliable, are accepted and dropped.
        if (name == "match_id")
            envelope.matchId = value.optional<QString>();
        else if (name == "op_code")
            envelope.opcode = opcodeOf(value);
        else if (name == "data")
            envelope.data = dataOf(value);
    }
    return envelope;
}

} // namespace

std::optional<Envelope> Envelope::parse(const QByteArray& text)
{
    // Text that is not JSON becomes an empty value, which has no members and so fails read()'s
    // first check.
    return tryRead(Json::parse(text).value_or(Json()), read);
}

} // namespace devserver
