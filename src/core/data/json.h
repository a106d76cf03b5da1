// The one reader of outside data. It tells an absent value, a null and a value of the wrong type apart.
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>
#include <stdexcept>
#include <vector>

class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// T is bool, int, qint64, double, QString, QJsonObject or QJsonArray. A fraction read as a whole number is cut off, and
// a number too large for T becomes its largest value.
class Json {
public:
    Json() = default;
    Json(QJsonValue value);
    Json(const QJsonObject& object);

    // Any JSON text, a bare string or number included; nothing when it is malformed.
    static std::optional<Json> parse(const QByteArray& text);

    bool isAbsent() const { return m_value.isUndefined(); }
    bool isNull() const { return m_value.isNull(); }
    bool isMissing() const { return isAbsent() || isNull(); }
    bool isObject() const { return m_value.isObject(); }
    bool isArray() const { return m_value.isArray(); }
    const QJsonValue& raw() const { return m_value; }

    // The member of that name; absent when there is none or this is not an object.
    Json operator[](const QString& key) const;

    // Nothing for a missing value and for one of another type alike.
    template <class T>
    std::optional<T> ifType() const;

    // Nothing for a missing value; throws JsonError for one of another type.
    template <class T>
    std::optional<T> optional() const
    {
        return isMissing() ? std::nullopt : std::optional(required<T>());
    }

    template <class T>
    T valueOr(T fallback) const
    {
        return optional<T>().value_or(std::move(fallback));
    }

    template <class T>
    T required() const
    {
        if (auto value = ifType<T>())
            return std::move(*value);
        reject();
    }

    // The text, empty when missing.
    QString text() const { return valueOr(QString()); }

    // An ISO 8601 time; nothing for any other value.
    std::optional<QDateTime> time() const;
    // An object, also one that comes as JSON inside a string; absent for any other value.
    Json embeddedObject() const;

    // The elements of an array and the members of an object: none when missing, JsonError for another type.
    std::vector<Json> items() const;
    std::vector<std::pair<QString, Json>> members() const;

    // The objects of an array, passing over other elements; none when this is not an array.
    std::vector<Json> objects() const;

    bool operator==(const Json& other) const { return m_value == other.m_value; }

private:
    Json(QJsonValue value, QString name);
    [[noreturn]] void reject() const;

    QJsonValue m_value{QJsonValue::Undefined};
    QString m_name;
};

// What `read` makes of the value, or nothing when it throws JsonError.
template <class Read>
auto tryRead(const Json& json, Read read) -> std::optional<decltype(read(json))>
{
    try {
        return read(json);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// What `read` makes of each object of an array, leaving out those that it cannot read.
template <class Read>
auto readEach(const Json& array, Read read)
{
    std::vector<decltype(read(array))> records;
    for (const auto& element : array.objects()) {
        if (auto record = tryRead(element, read))
            records.push_back(std::move(*record));
    }
    return records;
}

// The compact text of any value. Keys come out sorted, so equal content gives equal text: it serves as a fingerprint.
QByteArray encodeJson(const QJsonValue& value);
