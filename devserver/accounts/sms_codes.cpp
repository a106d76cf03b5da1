/*
 * Makes a code for a phone number, remembers it in memory, and accepts it once. A phone has one
 * code at a time: send() replaces the earlier one together with its wrong tries. The two buckets
 * count by phone across codes, so a new code does not reset them.
 */
#include "devserver/accounts/sms_codes.h"

#include "devserver/accounts/credentials.h"
#include "devserver/wire/refusal.h"

#include <QRandomGenerator>

namespace devserver {

SmsCodes::SmsCodes(std::function<void(const QString&)> console, OnUndone onUndone)
    : m_console(std::move(console))
    , m_onUndone(std::move(onUndone))
{
}

void SmsCodes::send(const QString& phone)
{
    if (const auto sent = m_sent.find(phone); sent != m_sent.end())
        require(timeBetween(sent->second.at, Clock::now()) >= Tries::smsCooldown, Refusal::exhausted, "otp cooldown");
    // The client tells the player that the number is held back for a while, and to try again later.
    require(m_codesSent.hasRoom(phone) && m_wrongCodes.hasRoom(phone), Refusal::exhausted, "verification code blocked");
    // Spent only after all checks, so a refused request uses up nothing.
    m_codesSent.spend(phone);
    // Five digits, 10000 to 99999, so no leading zero can get lost.
    const auto code = QString::number(QRandomGenerator::system()->bounded(10'000, 100'000));
    m_sent[phone] = {.code = code, .at = Clock::now()};
    m_console("SMS code for " + phone + ": " + code);
}

void SmsCodes::verify(const QString& phone, const QString& code)
{
    const auto found = m_sent.find(phone);
    require(found != m_sent.end(), Refusal::invalidArgument, "invalid verification code");
    auto& sent = found->second;
    // Tested before the comparison, so a blocked code is refused even when typed correctly.
    require(sent.wrongTries < Tries::wrongTriesOfAnSmsCode && m_wrongCodes.hasRoom(phone), Refusal::exhausted,
            "verification code blocked");
    require(timeBetween(sent.at, Clock::now()) < Tries::smsCodeLifetime, Refusal::invalidArgument,
            "verification code expired");
    if (digitsOf(code) != sent.code) {
        ++sent.wrongTries;
        m_wrongCodes.spend(phone);
        throw Refusal{Refusal::invalidArgument, "invalid verification code"};
    }
    // The entry is moved into the undo step before it is erased. try_emplace() leaves a newer code
    // for the phone in place.
    m_onUndone([this, phone, used = std::move(sent)] { m_sent.try_emplace(phone, used); });
    m_sent.erase(found);
}

} // namespace devserver
