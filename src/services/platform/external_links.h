// The addresses outside the client: those that the publisher configures, and opening any of them.
#pragma once

#include "core/data/json.h"

namespace ExternalLinks {

// The asset config/links.json.
const Json& configured();

} // namespace ExternalLinks

// Opens a web address, or one with a configured store scheme. When it cannot, it shows the address in the snack bar.
bool openExternalUrl(const QString& address);
