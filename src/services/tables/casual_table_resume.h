// How a private table is entered again after a restart or a lost link: its room is joined anew from the saved record,
// and the table's screen opens as resumed once the room has described itself.
#pragma once

namespace CasualTableResume {

// Tells the resume of the active match about both kinds of private table.
void install();

} // namespace CasualTableResume
