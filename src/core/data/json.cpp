/*
 * Wraps a QJsonValue together with the key it was read under, so that an error can name it. The
 * type check sits in ifType; the header's required, optional and valueOr build on it, and reject
 * throws on a mismatch. Both parse and encodeJson pass through a one-element array, because
 * QJsonDocument takes no bare values.
 */
#include "core/data/json.h"

#include <QJsonDocument>

#include <limits>

namespace {

template <class Whole>
Whole truncated(const QJsonValue& number)
{
    using Limits = std::numeric_limits<Whole>;
    const double real = number.toDouble();
    // As a double, the largest qint64 rounds up to 2^63, so equality must count as too large:
    // casting 2^63 back would overflow.
    if (real >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (real <= static_cast<double>(Limits::min()))
        return Limits::min();
    // toInteger keeps whole numbers that a double cannot hold, such as 9007199254740993. For a
    // fraction it returns its argument, so 2.7 gives 2.
    return static_cast<Whole>(number.toInteger(static_cast<qint64>(real)));
}

template <class T>
std::optional<T> when(bool matches, T value)
{
    return matches ? std::optional(std::move(value)) : std::nullopt;
}

} // namespace

Json::Json(QJsonValue value)
    : m_value(std::move(value))
{
}

Json::Json(const QJsonObject& object)
    : m_value(object)
{
}

Json::Json(QJsonValue value, QString name)
    : m_value(std::move(value))
    , m_name(std::move(name))
{
}

std::optional<Json> Json::parse(const QByteArray& text)
{
    // Qt parses only objects and arrays at the top level.
    const auto wrapped = QJsonDocument::fromJson('[' + text + ']').array();
    // Malformed text leaves the array empty, as does empty text, and "1,2" gives two elements;
    // each is refused.
    if (wrapped.size() != 1)
        return std::nullopt;
    return Json(wrapped.first());
}

Json Json::operator[](const QString& key) const
{
    // On anything but an object the lookup gives Undefined, so chained lookups end in an absent
    // value.
    return {m_value[key], key};
}

template <class T>
std::optional<T> Json::ifType() const
{
    if constexpr (std::is_same_v<T, bool>)
        return when(m_value.isBool(), m_value.toBool());
    else if constexpr (std::is_integral_v<T>)
        return when(m_value.isDouble(), truncated<T>(m_value));
    else if constexpr (std::is_same_v<T, double>)
        return when(m_value.isDouble(), m_value.toDouble());
    else if constexpr (std::is_same_v<T, QString>)
        return when(m_value.isString(), m_value.toString());
    else if constexpr (std::is_same_v<T, QJsonObject>)
        return when(m_value.isObject(), m_value.toObject());
    else
        return when(m_value.isArray(), m_value.toArray());
}

// The template's body is visible only in this file, so a type missing from this list fails at link
// time.
template std::optional<bool> Json::ifType() const;
template std::optional<int> Json::ifType() const;
template std::optional<qint64> Json::ifType() const;
template std::optional<double> Json::ifType() const;
template std::optional<QString> Json::ifType() const;
template std::optional<QJsonObject> Json::ifType() const;
template std::optional<QJsonArray> Json::ifType() const;

std::optional<QDateTime> Json::time() const
{
    const auto time = QDateTime::fromString(m_value.toString(), Qt::ISODateWithMs);
    return when(time.isValid(), time.toUTC());
}

Json Json::embeddedObject() const
{
    // Malformed text in the string ends as an absent value, just like a value of another type.
    const auto value = m_value.isString() ? parse(m_value.toString().toUtf8()).value_or(Json()) : *this;
    return value.isObject() ? value : Json();
}

std::vector<Json> Json::items() const
{
    std::vector<Json> items;
    for (const auto array = valueOr(QJsonArray()); const QJsonValue element : array)
        items.push_back({element, m_name});
    return items;
}

std::vector<std::pair<QString, Json>> Json::members() const
{
    std::vector<std::pair<QString, Json>> members;
    for (const auto& key : valueOr(QJsonObject()).keys())
        members.emplace_back(key, (*this)[key]);
    return members;
}

std::vector<Json> Json::objects() const
{
    // The check comes first because items would throw for a value that is neither missing nor an
    // array.
    auto objects = isArray() ? items() : std::vector<Json>();
    std::erase_if(objects, [](const Json& element) { return !element.isObject(); });
    return objects;
}

void Json::reject() const
{
    const QString subject = m_name.isEmpty() ? "the value" : '"' + m_name + '"';
    throw JsonError((subject + (isMissing() ? " is missing" : " has the wrong type")).toStdString());
}

QByteArray encodeJson(const QJsonValue& value)
{
    QJsonArray wrapped;
    wrapped.append(value);
    // Cuts off the brackets of the wrapping array: 5 is written as "[5]" and returned as "5".
    return QJsonDocument(wrapped).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}
