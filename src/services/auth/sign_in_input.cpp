/*
 * Checks what the player typed and reduces phone numbers and usernames to one normal form, with
 * nullopt for input that has none. The isValid functions are those same normalisers asked for a
 * yes or no, so the two cannot disagree. Usernames also convert to and from the server's e-mail
 * form, whose domain comes from BackendConfig.
 */
#include "services/auth/sign_in_input.h"

#include "services/backend/backend_config.h"

#include <QRegularExpression>

namespace {

constexpr int smsCodeLength = 5;
constexpr int minPasswordLength = 8;

QRegularExpression whole(const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

QString addressSuffix()
{
    return '@' + BackendConfig::current().userAddressDomain.toLower();
}

} // namespace

QString PhoneIdentity::digitsOnly(const QString& text)
{
    QString digits;
    for (const QChar character : text) {
        for (const char16_t zero : {u'0', u'۰', u'٠'}) {
            // The three digit ranges do not overlap, so a character adds at most one digit.
            if (const int value = character.unicode() - zero; value >= 0 && value <= 9)
                digits += QString::number(value);
        }
    }
    return digits;
}

std::optional<QString> PhoneIdentity::normalize(const QString& text)
{
    // 09121234567, +98 912 123 4567 and 00989121234567 all give 989121234567; the capture keeps
    // the ten digits from the 9 on.
    static const auto mobile = whole(R"((?:00)?(?:98|0)?(9\d{9}))");
    const auto match = mobile.match(digitsOnly(text));
    return match.hasMatch() ? std::optional("98" + match.captured(1)) : std::nullopt;
}

bool PhoneIdentity::isValid(const QString& text)
{
    return normalize(text).has_value();
}

QString PhoneIdentity::localDisplay(const QString& normal)
{
    static const auto international = whole(R"(98\d{10})");
    return normal.contains(international) ? '0' + normal.sliced(2) : normal;
}

bool PhoneIdentity::isSmsCodeValid(const QString& text)
{
    return digitsOnly(text).size() == smsCodeLength;
}

bool PhoneIdentity::isPasswordValid(const QString& text)
{
    // Letters may be Latin or from the Arabic block, but only 0-9 counts as the digit.
    static const QRegularExpression letter(R"([A-Za-z\x{0600}-\x{06FF}])");
    static const QRegularExpression digit("[0-9]");
    static const QRegularExpression symbol("[@#$%]");
    return text.size() >= minPasswordLength && text.contains(letter) && text.contains(digit) && text.contains(symbol);
}

std::optional<QString> UsernameIdentity::normalize(const QString& text)
{
    static const auto username = whole("[A-Za-z][A-Za-z0-9_]{2,19}");
    const auto trimmed = text.trimmed();
    // Lower case makes Ali_1 and ali_1 the same account name.
    return trimmed.contains(username) ? std::optional(trimmed.toLower()) : std::nullopt;
}

bool UsernameIdentity::isValid(const QString& text)
{
    return normalize(text).has_value();
}

std::optional<QString> UsernameIdentity::emailFor(const QString& username)
{
    const auto normal = normalize(username);
    // Ali_1 becomes uali_1 before the suffix; fromEmail() takes off the suffix, then the u.
    return normal ? std::optional('u' + *normal + addressSuffix()) : std::nullopt;
}

std::optional<QString> UsernameIdentity::fromEmail(const QString& address)
{
    const auto lowered = address.trimmed().toLower();
    if (!lowered.endsWith(addressSuffix()))
        return std::nullopt;
    const auto name = lowered.chopped(addressSuffix().size());
    return normalize(name.startsWith('u') ? name.sliced(1) : name);
}
