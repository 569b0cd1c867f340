#include "SaveFolder.h"

#include <cstdlib>

#include "platform/DataFolder.h"
#include "platform/Files.h"

namespace {

std::string chosen;
std::string decided;
bool known = false;

std::string withoutTrailingSeparator(std::string path)
{
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

std::string decide()
{
    if (!chosen.empty()) return withoutTrailingSeparator(chosen);
    const char* environment = std::getenv(saveFolder::ENVIRONMENT_VARIABLE);
    if (environment && *environment) return withoutTrailingSeparator(environment);
    if (saveFolder::workingFolderHoldsResources()) return saveFolder::WORKING_FOLDER_SAVES;
    // With no data folder at all (no home folder) the table lives in memory only.
    return withoutTrailingSeparator(platform::userDataFolder());
}

} // namespace

namespace saveFolder {

void setOverride(const std::string& folder)
{
    chosen = folder;
    known = false;
}

std::string folder()
{
    if (!known) {
        decided = decide();
        known = true;
    }
    return decided;
}

std::string highScoreFileIn(const std::string& folder) { return folder + platform::NATIVE_SEPARATOR + HIGH_SCORE_NAME; }

std::string highScoreFile() { return folder().empty() ? "" : highScoreFileIn(folder()); }

bool workingFolderHoldsResources()
{
    // Data found anywhere else (--data-dir, an installed game) makes this some other
    // folder the player happened to start from, which is no place for the scores.
    if (!platform::dataInWorkingFolder()) return false;
    using platform::FileInfo;
    return platform::fileInfo(platform::nativePath("resources\\images")).kind == FileInfo::folder
           && platform::fileInfo(platform::nativePath("resources\\audio\\win\\Wave Bank.xwb")).kind == FileInfo::regular
           && platform::fileInfo(platform::nativePath("resources\\audio\\win\\Sound Bank.xsb")).kind == FileInfo::regular;
}

} // namespace saveFolder
