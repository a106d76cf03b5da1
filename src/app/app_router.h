// The route table: which view-model each route opens.
#pragma once

namespace AppRouter {

void defineRoutes();

} // namespace AppRouter
