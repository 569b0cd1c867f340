#include "PlayerSettings.h"

#include <ostream>

#include "platform/Files.h"

namespace app {

Settings loadPlayerSettings(std::ostream& errors, std::string& notice)
{
    std::vector<std::string> problems;
    Settings settings = Settings::load(platform::userConfigFolder(), problems);
    for (const std::string& problem : problems) errors << "Settings: " << problem << "\n";
    errors.flush();
    notice = settingsNotice(problems);
    return settings;
}

std::string settingsNotice(const std::vector<std::string>& problems)
{
    if (problems.empty()) return "";
    // Each problem begins with the file's whole path; the file's name says enough here.
    std::string first = problems.front();
    const std::string::size_type name = first.find(std::string(settingsNS::FILE_NAME) + ":");
    if (name != std::string::npos) first.erase(0, name);
    if (problems.size() == 1) return first;
    const std::size_t more = problems.size() - 1;
    return first + " (and " + std::to_string(more) + " more problem" + (more == 1 ? "" : "s") + ")";
}

} // namespace app
