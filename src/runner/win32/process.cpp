/*
 * Gives a windowed process its console output and its command line as UTF-8.
 */
#include "runner/win32/process.h"

#include "hostview.h"

#include <windows.h>

#include <cstdio>
#include <io.h>
#include <iostream>
#include <shellapi.h>

namespace {

// Converts in two passes: the first, without a target, measures, and the second fills. "é" is one
// UTF-16 unit and measures 2 bytes. Invalid text makes the call return 0, which gives an empty
// string.
std::string Utf16ToUtf8(const wchar_t* text)
{
    const int length = static_cast<int>(wcsnlen(text, UNICODE_STRING_MAX_CHARS));
    const auto convert = [=](char* target, int size) {
        return WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, target, size, nullptr, nullptr);
    };
    const int size = convert(nullptr, 0);
    std::string converted(size, '\0');
    return convert(converted.data(), size) == 0 ? std::string() : converted;
}

void ReopenOnConsole(FILE* stream, int descriptor)
{
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stream) != 0)
        _dup2(_fileno(stdout), descriptor);
}

} // namespace

void AttachDebugConsole()
{
    if (!AllocConsole())
        return;
    ReopenOnConsole(stdout, 1);
    ReopenOnConsole(stderr, 2);
    std::ios::sync_with_stdio(true);
    hostview_resync_output_streams();
}

std::vector<std::string> EntryArguments()
{
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // Starts at 1 to leave out the program's name; words is null when the command line could not
    // be split.
    for (int i = 1; words && i < count; ++i)
        arguments.push_back(Utf16ToUtf8(words[i]));
    LocalFree(words);
    return arguments;
}
