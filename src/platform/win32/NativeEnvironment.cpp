#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>

#include <cstdlib>

#include "../Environment.h"
#include "Native.h"

namespace platform {

std::vector<std::string> programArguments(int argc, char** argv)
{
    // The system keeps the command line as it was typed, in UTF-16; main's copy has
    // lost whatever the local code page cannot spell.
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        std::vector<std::string> arguments;
        for (int i = 0; i < count; ++i) arguments.push_back(win32::narrow(wide[i]));
        LocalFree(wide);
        return arguments;
    }
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i] ? argv[i] : "");
    return arguments;
}

std::optional<std::string> environmentVariable(const char* name)
{
    if (!name) return std::nullopt;
    const wchar_t* value = _wgetenv(win32::wide(name).c_str());
    if (!value) return std::nullopt;
    return win32::narrow(value);
}

} // namespace platform
