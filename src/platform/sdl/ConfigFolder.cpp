#include "../Files.h"

#include <cstdlib>

namespace platform {

std::string userConfigFolder()
{
    // The base directory rules: a relative XDG_CONFIG_HOME is to be ignored.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return std::string(config) + "/grocerush/";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config/grocerush/";
    return "";
}

} // namespace platform
