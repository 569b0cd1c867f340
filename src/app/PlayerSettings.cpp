#include "PlayerSettings.h"

#include <ostream>

#include "platform/Files.h"

namespace app {

PlayerSettings loadPlayerSettings(std::ostream& errors)
{
    PlayerSettings loaded;
    loaded.folder = platform::userConfigFolder();
    std::vector<std::string> problems;
    loaded.settings = Settings::load(loaded.folder, problems);
    const std::string file = platform::nativePath(loaded.folder + settingsNS::FILE_NAME) + ": ";
    for (const std::string& problem : problems) {
        errors << "Settings: " << problem << "\n";
        // The Options screen names the file once, above the lines.
        loaded.problems.push_back(problem.rfind(file, 0) == 0 ? problem.substr(file.size()) : problem);
    }
    errors.flush();
    loaded.notice = settingsNotice(problems);
    return loaded;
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
