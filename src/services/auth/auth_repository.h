// The ways into and out of an account. Each flow answers a result and never throws; run one at a time.
#pragma once

#include "core/async/task.h"

#include <QString>

enum class PhoneAuthResult {
    success,
    invalidPhone,
    invalidCode,
    invalidUsername,
    alreadyRegistered,
    notRegistered,
    weakPassword,
    wrongCredentials,
    passwordLocked,
    phoneNotLinked,
    otpBlocked,
    otpCooldown,
    otpExpired,
    otpSendFailed,
    failed,
};

enum class PhonePrecheckMode { registration, recovery };
enum class GuestSignInResult { success, failed, dailyLimitReached };

enum class SessionCheck {
    signedIn,
    signInRequired,
    unanswered, // the server could not be asked, so the stored sign-in may well be good
};

struct UsernameCredentials {
    QString username;
    QString password;
};

namespace AuthRepository {

// Confirms the session with the server, or silently opens another by the method that the player has chosen.
Task<SessionCheck> checkSession();
Task<bool> ensureSession();

Task<GuestSignInResult> signInAsGuest();

Task<PhoneAuthResult> requestSmsOtp(QString phone);
Task<PhoneAuthResult> loginWithOtp(QString phone, QString code);
Task<PhoneAuthResult> linkPhone(QString phone, QString code);

// Tells whether registering or recovering would work, and leaves no session behind.
Task<PhoneAuthResult> precheckUsernameCredentials(PhonePrecheckMode mode, UsernameCredentials credentials);
Task<PhoneAuthResult> registerWithUsername(UsernameCredentials credentials);
Task<PhoneAuthResult> recoverWithUsername(UsernameCredentials credentials);
Task<PhoneAuthResult> linkUsername(UsernameCredentials credentials);
Task<PhoneAuthResult> resetPassword(QString password);
Task<std::optional<QString>> usernameFromSession();
// How long the last `passwordLocked` lasts, for the player.
QString passwordLockMessage();

// Takes back a sign-in by SMS code that was only meant to set a new password, so that nothing signs in again silently.
Task<> abandonSignIn();

Task<> signOut();
// Signs out when the server has deleted the account.
Task<bool> deleteAccount();

} // namespace AuthRepository
