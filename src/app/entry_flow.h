// Which page comes first, and which one follows the splash, the terms or a sign-in.
#pragma once

namespace EntryFlow {

void defineRoutes();

} // namespace EntryFlow
