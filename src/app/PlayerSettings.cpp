#include "PlayerSettings.h"

#include <ostream>

#include "platform/Files.h"

namespace app {

Settings loadPlayerSettings(std::ostream& errors)
{
    std::vector<std::string> problems;
    Settings settings = Settings::load(platform::userConfigFolder(), problems);
    for (const std::string& problem : problems) errors << "Settings: " << problem << "\n";
    errors.flush();
    return settings;
}

} // namespace app
