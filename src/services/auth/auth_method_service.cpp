#include "services/auth/auth_method_service.h"

#include "core/data/enum_names.h"
#include "core/data/stored.h"
#include "core/process_wide.h"

namespace AuthMethodService {
namespace {

constexpr auto methodNames = enumNames<AuthMethod>("none", "guest", "phone", "username");
const PreferenceKey<QString> methodKey{"auth_method"};

struct State {
    // Older builds kept the password there.
    State() { Preferences::remove("auth_phone_password"); }

    Observable<AuthMethod> method{
        methodNames.parse(Preferences::get(methodKey).value_or(QString())).value_or(AuthMethod::none)};
    Stored<QString> phone{"auth_linked_phone"};
    Stored<QString> username{"auth_linked_username"};
};

State& state()
{
    return processWide<State>();
}

} // namespace

const Observable<AuthMethod>& method()
{
    return state().method;
}

const Observable<QString>& linkedPhone()
{
    return state().phone.observable();
}

const Observable<QString>& linkedUsername()
{
    return state().username.observable();
}

bool hasChosen()
{
    return method().value() != AuthMethod::none;
}

bool isPhoneLinked()
{
    return !linkedPhone().value().isEmpty();
}

bool isUsernameLinked()
{
    return !linkedUsername().value().isEmpty();
}

bool hasRecoverableAccount()
{
    return isPhoneLinked() || isUsernameLinked() || method().value() == AuthMethod::username;
}

void setMethod(AuthMethod method)
{
    Preferences::set(methodKey, methodNames.nameOf(method));
    state().method.set(method);
}

void applyPhone(const QString& phone)
{
    state().phone.set(phone.trimmed());
    if (isPhoneLinked())
        setMethod(AuthMethod::phone);
}

void applyUsername(const QString& username)
{
    state().username.set(username.trimmed());
    if (isUsernameLinked())
        setMethod(AuthMethod::username);
}

void applyFromServer(const QString& phone, const QString& username)
{
    applyPhone(phone);
    if (!username.isEmpty())
        applyUsername(username);
}

void assumeGuestForExistingInstall()
{
    if (!hasChosen())
        setMethod(AuthMethod::guest);
}

void reset()
{
    Preferences::remove(methodKey);
    state().method.set(AuthMethod::none);
    state().phone.reset();
    state().username.reset();
}

} // namespace AuthMethodService
