// The words for a private table that could not be created or joined, from what the server said.
#pragma once

#include "services/tables/casual_table_session.h"

struct ServerError;

enum class TableEntryAction { create, join };

QString entryFailureText(CasualTableKind kind, TableEntryAction action, const ServerError& error);
