// The codes that prove a phone number. They are shown on the console, as nothing here can send an SMS.
#pragma once

#include "devserver/accounts/tries.h"

#include <QDateTime>

#include <functional>
#include <map>

namespace devserver {

// Both calls throw Refusal in the words that the client looks for.
class SmsCodes {
public:
    // Hands over what undoes a use of a code, for when the request it signed in cannot be stored.
    using OnUndone = std::function<void(std::function<void()>)>;

    SmsCodes(std::function<void(const QString&)> console, OnUndone onUndone);

    void send(const QString& phone);
    // Uses the code up, unless its request is undone.
    void verify(const QString& phone, const QString& code);

private:
    struct Sent {
        QString code;
        QDateTime at;
        int wrongTries = 0;
    };

    std::function<void(const QString&)> m_console;
    OnUndone m_onUndone;
    std::map<QString, Sent> m_sent;
    // For each phone, across its codes.
    Buckets<QString> m_codesSent{Tries::smsCodesSent};
    Buckets<QString> m_wrongCodes{Tries::wrongSmsCodes};
};

} // namespace devserver
