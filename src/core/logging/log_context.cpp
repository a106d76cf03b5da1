/*
 * Flattens a log context into ordered fields and lays one context over another. Both walk the same
 * table of named members first and then the extra fields.
 */
#include "core/logging/log_context.h"

namespace {

// The order here is the order in the record. A new text member needs an entry, or toFields and
// merge pass it over.
constexpr std::pair<const char*, QString LogContext::*> namedFields[] = {
    {"user_id", &LogContext::userId},   {"match_id", &LogContext::matchId},    {"rpc", &LogContext::rpc},
    {"level_id", &LogContext::levelId}, {"component", &LogContext::component},
};

} // namespace

void setField(LogFields& fields, const QString& key, const QJsonValue& value)
{
    const auto found = std::ranges::find(fields, key, &LogFields::value_type::first);
    if (found == fields.end())
        fields.emplace_back(key, value);
    else
        found->second = value;
}

LogFields LogContext::toFields() const
{
    LogFields fields;
    for (const auto& [key, member] : namedFields) {
        if (!(this->*member).isEmpty())
            fields.emplace_back(key, this->*member);
    }
    // An extra field with the key "user_id" replaces the named value instead of appearing twice.
    for (const auto& [key, value] : extra)
        setField(fields, key, value);
    return fields;
}

LogContext LogContext::merge(const LogContext& other) const
{
    LogContext merged = *this;
    for (const auto& [key, member] : namedFields) {
        // Only a null string leaves the old value. An empty one that is not null overwrites it,
        // and toFields then omits the field.
        if (!(other.*member).isNull())
            merged.*member = other.*member;
    }
    for (const auto& [key, value] : other.extra)
        setField(merged.extra, key, value);
    return merged;
}
