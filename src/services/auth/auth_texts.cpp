/*
 * Turns a failed sign-in result into the text for the player, falling back to a general message
 * for results the table does not hold.
 */
#include "services/auth/auth_texts.h"

#include "services/auth/auth_repository.h"

QString AuthTexts::messageFor(PhoneAuthResult result)
{
    using Result = PhoneAuthResult;
    // Holds the texts themselves, not finished strings, so each call resolves its text anew.
    static const std::map<Result, LocalizedText> messages{
        {Result::invalidPhone, invalidPhone},
        {Result::invalidCode, invalidCode},
        {Result::invalidUsername, invalidUsername},
        {Result::alreadyRegistered, alreadyRegistered},
        {Result::notRegistered, notRegistered},
        {Result::weakPassword, weakPassword},
        {Result::wrongCredentials, wrongCredentials},
        {Result::phoneNotLinked, phoneNotLinked},
        {Result::otpBlocked, otpBlocked},
        {Result::otpCooldown, otpCooldown},
        {Result::otpExpired, otpExpired},
        {Result::otpSendFailed, otpSendFailed},
    };
    // The repository words this one, so it has no row in the table.
    if (result == Result::passwordLocked)
        return AuthRepository::passwordLockMessage();
    return messages.contains(result) ? messages.at(result)() : failed();
}
