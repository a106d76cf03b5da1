/*
 * Masks secrets in two ways: a field whose key contains a keyword loses its whole value, and other
 * strings are searched for secrets by pattern. redactField and redactValue call each other, so
 * nested objects and arrays are covered at any depth.
 */
#include "core/logging/redact.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

const QString mask = "[REDACTED]";
const QStringList keywords{"token",   "password", "secret",        "http_key", "server_key",
                           "session", "refresh",  "authorization", "api_key",  "credential"};

struct Rule {
    QRegularExpression pattern;
    QString replacement;
};

std::vector<Rule> makeRules()
{
    std::vector<Rule> rules;
    const auto add = [&](const QString& pattern, const QString& replacement) {
        rules.push_back({QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption), replacement});
    };
    // A quoted JSON key, also inside a JSON string, where its quotes are escaped.
    const QString key = R"([^"\s\\]*(?:)" + keywords.join('|') + R"()[^"\s\\]*)";
    // Turns "token": 123 into "token": "[REDACTED]". The closing quote is optional, so that a text
    // cut off inside the value is masked too.
    add(R"((")" + key + R"("\s*:\s*)(?:"(?:[^"\\]|\\.)*"?|[^\s,}]+))", R"(\1")" + mask + '"');
    add(R"((\\")" + key + R"(\\"\s*:\s*)(?:\\".*?(?<!\\)\\"|[^\s,}]+))", R"(\1\")" + mask + R"(\")");
    add(R"(\b(bearer|basic)\s+\S+)", R"(\1 )" + mask);
    // By now "authorization: Bearer x" reads "authorization: Bearer [REDACTED]". The optional
    // scheme lets this rule take both words and leave "authorization=[REDACTED]"; without it the
    // mask would appear twice.
    for (const auto& keyword : keywords)
        add(keyword + R"(\s*[:=]\s*(?:(?:bearer|basic)\s+)?\S+)", keyword + '=' + mask);
    return rules;
}

QJsonValue redactValue(const QJsonValue& value);

QJsonValue redactField(const QString& key, const QJsonValue& value)
{
    // Keywords match anywhere in the key and in any case, so "accessToken" is masked, even if its
    // value is an object.
    if (std::ranges::any_of(keywords, [&](const auto& word) { return key.contains(word, Qt::CaseInsensitive); }))
        return mask;
    return redactValue(value);
}

QJsonValue redactValue(const QJsonValue& value)
{
    if (value.isString())
        return redactString(value.toString());
    if (value.isArray()) {
        auto array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            array[i] = redactValue(array[i]);
        return array;
    }
    if (!value.isObject())
        return value;
    auto object = value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member)
        *member = redactField(member.key(), *member);
    return object;
}

} // namespace

QString redactString(QString text)
{
    // The patterns are built once, on the first call. They run in order, each on the result of the
    // one before.
    static const auto rules = makeRules();
    for (const auto& rule : rules)
        text.replace(rule.pattern, rule.replacement);
    return text;
}

LogFields redactMap(LogFields fields)
{
    for (auto& [key, value] : fields)
        value = redactField(key, value);
    return fields;
}
