// What the client remembers between runs: one JSON file in the user's data folder that only the user can read.
#pragma once

#include "core/data/json.h"

#include <QStringList>

// T is bool, int, qint64, double, QString or QStringList.
template <class T>
struct PreferenceKey {
    QString name;
};

namespace Preferences {

// Loads the store of that folder. A damaged file is set aside and the store starts empty.
void open(const QString& folder);

Json read(const QString& name);
// Changes reach the disk together, at the end of the current turn of the event loop.
void write(const QString& name, const QJsonValue& value);
void remove(const QString& name);
QStringList keys();
void clearExcept(const QStringList& kept);
// Writes pending changes now.
void flush();

// Nothing when the key is absent or holds another type.
template <class T>
std::optional<T> get(const PreferenceKey<T>& key)
{
    if constexpr (std::is_same_v<T, QStringList>) {
        const auto stored = read(key.name);
        return stored.isArray() ? std::optional(stored.raw().toVariant().toStringList()) : std::nullopt;
    } else {
        return read(key.name).template ifType<T>();
    }
}

template <class T>
void set(const PreferenceKey<T>& key, const std::type_identity_t<T>& value)
{
    if constexpr (std::is_same_v<T, QStringList>)
        write(key.name, QJsonArray::fromStringList(value));
    else
        write(key.name, value);
}

template <class T>
void remove(const PreferenceKey<T>& key)
{
    remove(key.name);
}

} // namespace Preferences
