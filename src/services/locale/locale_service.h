// Keeps the player's language on the device and in step with the server. The language itself is appLanguage().
#pragma once

#include "core/text/language.h"

namespace LocaleService {

void init();

// The player's own choice.
void setLocale(Language language);
// An unsupported code is ignored.
void applyFromServer(const QString& code);
void resetForSignOut();

// A change by the player or by the server.
const Event<>& changed();
// A change by the player, which the server has yet to learn of.
const Event<>& chosen();

} // namespace LocaleService
