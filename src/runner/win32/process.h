// The console and the command line of the process.
#pragma once

#include <string>
#include <vector>

// Opens a console and points the standard streams at it.
void AttachDebugConsole();

// In UTF-8, without the program's name. One that is not valid UTF-16 is empty, so the others keep their places.
std::vector<std::string> EntryArguments();
