// The refusals of the game server that the client acts on, read from the server's words where its replies come in.
// Nothing past the backend looks at those words again: it asks which refusals an error names.
#pragma once

#include <QString>

#include <chrono>
#include <optional>
#include <set>

// Some are named after the server's word for them, where the client only ever asks whether that word was said; one
// reply may name several, as the words of one overlap another's ("not found" inside "account not found").
enum class ServerRefusal {
    // The server has no procedure of that id: it does not run the game, or not this version of it.
    missingProcedure,

    // Accounts and signing in.
    accountNotFound,
    unauthenticated,
    unauthorized,
    // Storage was written for an account that is no longer there.
    accountStorageMissing,
    invalidCredentials,
    // Too many wrong passwords; the error's wait says for how long.
    authLocked,
    guestLimit,
    accessDisabled,
    accessDenied,
    accessAllowed,
    nameInappropriate,
    // Said "already" or "exists": a device link that the account has is no failure.
    alreadyExists,

    // Phone codes, usernames and passwords.
    otpSent,
    phoneNotLinked,
    otpBlocked,
    otpCooldown,
    otpExpired,
    invalidCode,
    verificationCodeRefused,
    invalidPhone,
    alreadyRegistered,
    usernameTaken,
    invalidUsername,
    weakPassword,

    // A display name is refused in one word, which is the whole of an answered reply's error.
    displayNameInappropriate,
    displayNameNotEnoughAs,
    displayNameInvalid,

    notEnoughCoins,
    notEnoughAs,
    // Support takes no new message for a while; the error's wait says how long.
    supportCooldown,

    // Tables and matches.
    gameplayLocked,
    // Said "vip" at all.
    vip,
    vipRequired,
    // Said "not found" of anything.
    notFound,
    // The match of a join has ended, never was, or will not take this player.
    matchGone,
    // A ranked queue turned the player away for want of the level's fee.
    insufficientCoins,
    // The lobby stopped filling its seats.
    lobbyStalled,

    // Unions.
    insufficient,
    nameRequired,
    nameTooLong,
    descriptionTooLong,
    inappropriate,
    alreadyInUnion,
    membershipClosed,
    cannotDemoteOwner,
    cannotModifySelf,
    memberNotFound,
    permissionDenied,
};

struct ServerRefusals {
    std::set<ServerRefusal> named;
    std::optional<std::chrono::seconds> wait;

    // The one place that knows the server's words. `status` is the HTTP status, 0 on the socket.
    static ServerRefusals read(int status, const QString& message);
};

// Why the server refused the player's own gift.
enum class GiftRefusal { dailyLimit, matchLimit, notEnoughCoins, notStarted, other };

// A move that a running match refused, read from the code of its error message.
struct MatchRefusal {
    // The server's code, kept for the log.
    QString code;
    // The refusal was of a gift.
    std::optional<GiftRefusal> gift;
    // It was for want of coins, so the balances shown may be out of date.
    bool wantsFunds = false;

    static MatchRefusal read(const QString& code);

    bool operator==(const MatchRefusal&) const = default;
};
