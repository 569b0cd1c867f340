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
    return loaded;
}

} // namespace app
