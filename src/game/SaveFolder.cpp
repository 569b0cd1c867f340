#include "SaveFolder.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/DataFolder.h"
#include "platform/Environment.h"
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

// Whether the game may keep files in the folder: it and a file in it are made, and
// whatever was made only to find out is removed again. A game unpacked where the
// player may not write (Program Files, another user's folder) would lose every score.
bool canWriteIn(const std::string& folder)
{
    namespace fs = std::filesystem;
    const fs::path path = platform::filePath(folder);
    std::error_code error;
    const bool made = fs::create_directories(path, error);
    if (error || !fs::is_directory(path, error)) return false;
    std::random_device random;
    const fs::path probe = path / (".write-test-" + std::to_string(random()));
    bool written = false;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::out);
        written = out && (out << "grocerush\n") && out.flush();
    }
    fs::remove(probe, error);
    if (made) fs::remove(path, error);
    return written;
}

std::string decide()
{
    if (!chosen.empty()) return withoutTrailingSeparator(chosen);
    const std::optional<std::string> environment = platform::environmentVariable(saveFolder::ENVIRONMENT_VARIABLE);
    if (environment && !environment->empty()) return withoutTrailingSeparator(*environment);
    if (saveFolder::workingFolderHoldsResources() && canWriteIn(saveFolder::WORKING_FOLDER_SAVES)) {
        return saveFolder::WORKING_FOLDER_SAVES;
    }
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
