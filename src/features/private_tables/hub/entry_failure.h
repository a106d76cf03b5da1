// The words for a private table that could not be created or joined, from why the server refused it.
#pragma once

#include "services/tables/casual_table_entry.h"

QString entryFailureText(CasualTableKind kind, TableEntryAction action, TableEntryRefusal refusal);
