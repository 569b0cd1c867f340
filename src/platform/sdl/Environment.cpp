#include "../Environment.h"

#include <cstdlib>

namespace platform {

// The system's own bytes, as they come: names here are UTF-8 already.
std::vector<std::string> programArguments(int argc, char** argv)
{
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i] ? argv[i] : "");
    return arguments;
}

std::optional<std::string> environmentVariable(const char* name)
{
    const char* value = name ? std::getenv(name) : nullptr;
    if (!value) return std::nullopt;
    return std::string(value);
}

} // namespace platform
