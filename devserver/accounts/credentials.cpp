/*
 * Turns what players type into a form that can be stored and compared, or refuses it. A password
 * is kept as a salt and a hash in one string, which setPassword() writes and checkPassword() takes
 * apart again. Wrong tries are counted in the account's "password_lock" state, which both
 * functions clear on success. The other functions keep no state: they test a text, or bring it to
 * one spelling that can serve as a key.
 */
#include "devserver/accounts/credentials.h"

#include "devserver/accounts/account.h"
#include "devserver/accounts/tries.h"
#include "devserver/wire/refusal.h"
#include "devserver/wire/values.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace devserver {
namespace {

// The stored string records neither number, so changing one makes every password stored before
// fail to match.
constexpr int hashRounds = 10'000;
constexpr int hashBytes = 32;

// The salt goes in front, up to the first colon, where checkPassword() finds it. It is written in
// hex and so holds no colon itself.
QString hashed(const QString& password, const QString& salt)
{
    const auto hash = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt.toUtf8(),
                                                         hashRounds, hashBytes);
    return salt + ':' + hash.toHex();
}

} // namespace

void setPassword(Account& account, const QString& password)
{
    account.passwordHash = hashed(password, secretBytes().toHex());
    // A new password also ends a running lock and forgets the wrong tries.
    account.state.erase("password_lock");
}

void checkPassword(Account& account, const QString& password)
{
    auto& lock = account.state["password_lock"];
    // Without a lock "until" reads as 0, so the remainder is negative. While a lock runs, even the
    // right password is refused, before any hashing is done.
    if (const auto remaining = lock.value("until").toInteger() - unixNow(); remaining > 0)
        throw Refusal{Refusal::exhausted, "auth locked: " + QString::number(remaining)};
    // An account without a password matches nothing, as a computed string has at least its colon
    // and the stored one is empty.
    if (hashed(password, account.passwordHash.section(':', 0, 0)) == account.passwordHash) {
        lock = {};
        return;
    }
    const int wrong = lock.value("wrong").toInt() + 1;
    // Either the count or the lock is kept, not both. The try that reaches the limit still reads
    // as a wrong password, and the count starts from 1 again once the lock has run out.
    lock = wrong < Tries::wrongPasswordsBeforeLock
        ? QJsonObject{{"wrong", wrong}}
        : QJsonObject{{"until", unixNow() + std::chrono::seconds(Tries::passwordLock).count()}};
    throw Refusal{Refusal::unauthenticated, "Invalid credentials."};
}

void requireStrongPassword(const QString& password)
{
    require(password.size() >= 8, Refusal::invalidArgument, "password too short");
    require(password.size() <= longestPassword, Refusal::invalidArgument, "password too long");
    // One pass, where a pattern of lookaheads would search again from every character.
    bool letter = false, digit = false, symbol = false;
    for (const QChar one : password) {
        const auto code = one.unicode();
        // The whole block from U+0600 to U+06FF counts as letters, while only 0 to 9 count as
        // digits.
        letter = letter || (code < 0x80 && one.isLetter()) || (code >= 0x0600 && code <= 0x06FF);
        digit = digit || (code >= '0' && code <= '9');
        symbol = symbol || QStringView(u"@#$%").contains(one);
    }
    require(letter && digit && symbol, Refusal::invalidArgument, "password too weak");
}

bool isEmailAddress(const QString& text)
{
    // Something, "@", something, ".", something, and no blank anywhere: the first "@" and the last "." leave the most
    // room on either side.
    if (std::ranges::any_of(text, [](QChar one) { return one.isSpace(); }))
        return false;
    const auto at = text.indexOf('@');
    const auto dot = text.lastIndexOf('.');
    return at > 0 && dot > at + 1 && dot < text.size() - 1;
}

QString normalUsername(const QString& text)
{
    // Three to twenty characters, the first a letter. Without a match captured() is empty, which
    // is how callers learn of a refusal.
    static const QRegularExpression username(QRegularExpression::anchoredPattern("[a-z][a-z0-9_]{2,19}"));
    return username.match(text.trimmed().toLower()).captured();
}

QString usernameOfAddress(const QString& email)
{
    // "uali@host" gives "ali", while "uab@host" gives nothing, as "ab" is too short.
    return email.startsWith('u') ? normalUsername(email.section('@', 0, 0).mid(1)) : QString();
}

QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar character : text) {
        // Digits of other scripts, such as Persian ones, become 0 to 9, and all other characters
        // are dropped. SmsCodes::verify() relies on this for typed codes.
        if (character.isDigit())
            digits += QString::number(character.digitValue());
    }
    return digits;
}

QString normalPhone(const QString& text)
{
    // "+98 912 345 6789", "0912 345 6789" and "912 345 6789" all end as "09123456789", so one
    // number has one key.
    static const QRegularExpression mobile(QRegularExpression::anchoredPattern("(?:00)?(?:98|0)?(9[0-9]{9})"));
    const auto match = mobile.match(digitsOf(text));
    require(match.hasMatch(), Refusal::invalidArgument, "invalid phone");
    return '0' + match.captured(1);
}

bool isInappropriate(const QString& name)
{
    static const QRegularExpression unwanted("admin|moderator|idiot|stupid|ادمین|احمق",
                                             QRegularExpression::CaseInsensitiveOption);
    return name.contains(unwanted);
}

bool hasDirectionControl(const QString& text)
{
    return std::ranges::any_of(text, [](QChar one) {
        const auto code = one.unicode();
        return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
    });
}

bool hasStackedMarks(const QString& text)
{
    int marks = 0;
    for (const char32_t code : text.toUcs4()) {
        const auto category = QChar::category(code);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing) {
            if (++marks > mostMarksOnALetter)
                return true;
        } else if (category != QChar::Other_Format) {
            // A new base letter starts the count again. Format characters leave it as it is, so a
            // joiner put between marks does not help a fifth one through.
            marks = 0;
        }
    }
    return false;
}

QByteArray secretBytes()
{
    std::array<quint32, 8> words;
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    // The bytes, 32 of them, are copied out before the local array goes away.
    return {reinterpret_cast<const char*>(words.data()), sizeof words};
}

} // namespace devserver
