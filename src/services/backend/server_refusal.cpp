/*
 * Turns the server's free text into enum values. ServerRefusals::read runs a message through two
 * word tables, two special cases and the table of waits, and gathers every refusal that fits
 * instead of stopping at the first. MatchRefusal::read does the simpler work for the codes of a
 * running match, where one code gives at most one gift refusal. Both work on their arguments alone
 * and keep no state.
 */
#include "services/backend/server_refusal.h"

#include <QRegularExpression>

namespace {

using enum ServerRefusal;

// One row of a word table. Rows are independent of each other, so their order does not matter, but
// a short phrase also fires inside longer ones: a new row must be checked against the texts of the
// other refusals.
struct Words {
    ServerRefusal refusal;
    const char* words;
};

// Each is found anywhere in the message, in any letter case. The server's texts for one refusal vary between its
// versions and its procedures, so a refusal may have several.
constexpr Words spoken[]{
    {accountNotFound, "account not found"},
    {unauthenticated, "unauthenticated"},
    {unauthorized, "unauthorized"},
    {accountStorageMissing, "foreign key"},
    {invalidCredentials, "invalid credentials"},
    {guestLimit, "guest daily limit"},
    {guestLimit, "guest weekly limit"},
    {guestLimit, "guest limit"},
    {accessDisabled, "access_disabled"},
    {accessDenied, "access_denied"},
    {accessAllowed, "access_allowed"},
    {nameInappropriate, "name_inappropriate"},
    {alreadyExists, "already"},
    {alreadyExists, "exists"},

    {otpSent, "otp_sent"},
    {phoneNotLinked, "phone not linked"},
    {otpBlocked, "blocked"},
    {otpCooldown, "cooldown"},
    {otpExpired, "expired"},
    {invalidCode, "invalid_code"},
    {verificationCodeRefused, "verification code"},
    {invalidPhone, "invalid phone"},
    {alreadyRegistered, "already registered"},
    {usernameTaken, "username already registered"},
    {usernameTaken, "already linked to another username"},
    {invalidUsername, "invalid username"},
    {weakPassword, "password too short"},
    {weakPassword, "password too weak"},

    {notEnoughCoins, "not_enough_coins"},
    {notEnoughAs, "not_enough_as"},

    {gameplayLocked, "gameplay_locked"},
    {gameplayLocked, "locked_other_device"},
    {vip, "vip"},
    {vipRequired, "vip required"},
    {vipRequired, "not_vip"},
    {notFound, "not found"},
    {matchGone, "match id invalid"},
    {matchGone, "match does not exist"},
    {matchGone, "match not available"},
    {matchGone, "unable to join match"},
    {matchGone, "match join rejected"},
    {matchGone, "not in roster"},
    {matchGone, "forfeited"},
    {matchGone, "match not ready"},
    {matchGone, "not in match"},
    {matchGone, "not_found"},
    {insufficientCoins, "insufficient_coins"},
    {lobbyStalled, "lobby_stalled"},

    {insufficient, "insufficient"},
    {nameRequired, "name required"},
    {nameTooLong, "name too long"},
    {descriptionTooLong, "description too long"},
    {inappropriate, "inappropriate"},
    {alreadyInUnion, "already in union"},
    {membershipClosed, "membership closed"},
    {cannotDemoteOwner, "cannot demote owner"},
    {cannotModifySelf, "cannot modify self"},
    {memberNotFound, "member not found"},
    {permissionDenied, "permission denied"},
};

// The whole message, letter for letter, and only as the `error` of a reply that came: a procedure that answers names
// its refusal in one word of its own.
constexpr Words whole[]{
    {displayNameInappropriate, "inappropriate"},
    {displayNameNotEnoughAs, "not_enough_as"},
    {displayNameInvalid, "invalid"},
};

// One row of the table of waits. Here order matters, since a message that fits two rows takes its
// wait from the earlier one.
struct Wait {
    ServerRefusal refusal;
    const char* label;
    Qt::CaseSensitivity labelCase;
};

// Named only with their number of seconds, as in "auth locked: 90". The first found gives the wait.
constexpr Wait waits[]{
    {authLocked, "auth locked", Qt::CaseInsensitive},
    {supportCooldown, "support cooldown active", Qt::CaseSensitive},
};

// Gives the number that follows the label and a colon: "auth locked: 90" yields 90 s, while "auth
// locked" alone yields nothing, so that the refusal is then not named either. The label may stand
// anywhere in the message. Digits too many for an int read as 0 s, which still counts as found.
std::optional<std::chrono::seconds> secondsAfter(const Wait& wait, const QString& message)
{
    const QRegularExpression pattern(QRegularExpression::escape(QLatin1String(wait.label)) + R"(:\s*(\d+))",
                                     wait.labelCase == Qt::CaseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                                                           : QRegularExpression::NoPatternOption);
    const auto match = pattern.match(message);
    return match.hasMatch() ? std::optional(std::chrono::seconds(match.captured(1).toInt())) : std::nullopt;
}

// An empty message contains none of the words, so a reply without an error text names no refusal.
bool says(const QString& message, const char* words)
{
    return message.contains(QLatin1String(words), Qt::CaseInsensitive);
}

} // namespace

// "Username already registered" names three refusals: usernameTaken, alreadyRegistered and,
// through "already", alreadyExists. Callers must therefore ask for the most specific one first.
// Likewise "insufficient_coins" also names insufficient.
ServerRefusals ServerRefusals::read(int status, const QString& message)
{
    constexpr int answered = 200;
    constexpr int notFoundStatus = 404;
    ServerRefusals read;
    for (const auto& [refusal, words] : spoken) {
        if (says(message, words))
            read.named.insert(refusal);
    }
    // These come on top of the spoken ones: "not_enough_as" with status 200 names both notEnoughAs
    // and displayNameNotEnoughAs. On the socket the status is 0, so this table never applies
    // there.
    for (const auto& [refusal, words] : whole) {
        if (status == answered && message == QLatin1String(words))
            read.named.insert(refusal);
    }
    // Catches texts with an id between the words, such as "Match 7f not found", which no single
    // phrase of the table could hold. notFound is named as well.
    if (says(message, "not found") && says(message, "match"))
        read.named.insert(matchGone);
    // The status and the exact spelling are both required, because ServerError::deniesAccess takes
    // a 404 that does not name missingProcedure for a lost account.
    if (status == notFoundStatus && message.contains(QLatin1String("RPC function not found")))
        read.named.insert(missingProcedure);
    for (const auto& wait : waits) {
        if (const auto seconds = secondsAfter(wait, message)) {
            read.named.insert(wait.refusal);
            // Keeps the wait of the first row that fitted; a later row still adds its refusal.
            read.wait = read.wait.value_or(*seconds);
        }
    }
    return read;
}

// wantsFunds is settled before the prefix is looked at, so it also holds for refusals that are not
// of a gift: "insufficient_coins" sets it and leaves gift empty, while "gift_insufficient_coins"
// sets both. Codes are compared letter for letter.
MatchRefusal MatchRefusal::read(const QString& code)
{
    using enum GiftRefusal;
    MatchRefusal read{.code = code, .wantsFunds = code.contains(QLatin1String("insufficient"))};
    // The server's codes for a gift's refusal all begin so.
    if (!code.startsWith(QLatin1String("gift_")))
        return read;
    // A gift code that is not listed here becomes other, so that gift is still set and the refusal
    // is recognised as one of a gift.
    if (code == QLatin1String("gift_cooldown") || code == QLatin1String("gift_limit_daily"))
        read.gift = dailyLimit;
    else if (code == QLatin1String("gift_limit_match"))
        read.gift = matchLimit;
    else if (code == QLatin1String("gift_insufficient_coins"))
        read.gift = notEnoughCoins;
    else
        read.gift = code == QLatin1String("gift_not_started") ? notStarted : other;
    return read;
}
