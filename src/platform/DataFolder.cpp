/*
 * Chooses the folder the game's resources are read from and rewrites game paths to point into it.
 * dataCandidates builds the search order, and findDataFolder takes the first candidate holding
 * resources/images and resources/audio, then records it through useDataFolder. The choice lives in
 * two file-level variables. inDataFolder reads them, so paths pass through unchanged until a
 * folder other than the working one is chosen.
 */
#include "DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "Files.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// Absolute and ending in a separator whenever it is not empty.
std::string chosenFolder;      // empty: the working folder, by relative names
bool chosenIsWorking = true;

// An empty path stays empty. A path already ending in '/' or the native separator gets nothing
// added.
std::string withSeparator(const fs::path& folder)
{
    std::string text = folder.string();
    if (!text.empty() && text.back() != '/' && text.back() != static_cast<char>(fs::path::preferred_separator)) {
        text += static_cast<char>(fs::path::preferred_separator);
    }
    return text;
}

// If the path cannot be made absolute, the given text is used as it stands. Normalising then
// removes "." and ".." by text alone.
fs::path absoluteFolder(const std::string& folder)
{
    std::error_code error;
    fs::path path = fs::absolute(fs::path(folder), error);
    if (error) path = fs::path(folder);
    return path.lexically_normal();
}

// Any error, such as a folder that does not exist, counts as not the same.
bool sameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

bool isFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

} // namespace

std::string installedDataFolder()
{
#ifdef GROCERUSH_INSTALLED_DATA_DIR
    return GROCERUSH_INSTALLED_DATA_DIR;
#else
    return {};
#endif
}

std::string installedIconFile()
{
#ifdef GROCERUSH_INSTALLED_ICON
    return GROCERUSH_INSTALLED_ICON;
#else
    return {};
#endif
}

std::vector<DataCandidate> dataCandidates(const std::string& commandLineFolder)
{
    // An explicit choice is the only candidate, so a wrong one shows up in the failure message.
    if (!commandLineFolder.empty()) return {{absoluteFolder(commandLineFolder).string(), "--data-dir"}};
    const char* variable = std::getenv(DATA_DIR_VARIABLE);
    if (variable && *variable) return {{absoluteFolder(variable).string(), DATA_DIR_VARIABLE}};

    std::vector<DataCandidate> candidates;
    // Candidates that are empty, textually equal or the same folder on disk are skipped. So
    // running from the program's own folder lists it once, as the working folder.
    const auto add = [&](const std::string& folder, const char* reason) {
        if (folder.empty()) return;
        const fs::path path = absoluteFolder(folder);
        for (const DataCandidate& c : candidates) {
            if (fs::path(c.folder) == path || sameFolder(c.folder, path)) return;
        }
        candidates.push_back({path.string(), reason});
    };
    std::error_code error;
    const fs::path working = fs::current_path(error);
    // A working folder that cannot be read is left out of the search.
    if (!error) add(working.string(), "the working folder");
    add(programFolder(), "the program's folder");
    add(installedDataFolder(), "the installed data");
    return candidates;
}

bool holdsGameData(const std::string& folder)
{
    const fs::path resources = fs::path(folder) / "resources";
    return isFolder(resources / "images") && isFolder(resources / "audio");
}

// The candidates are tried in order. When none matches, the state is left alone and the message
// lists each folder with its reason.
bool findDataFolder(const std::string& commandLineFolder, std::string& failure)
{
    const std::vector<DataCandidate> candidates = dataCandidates(commandLineFolder);
    for (const DataCandidate& candidate : candidates) {
        if (holdsGameData(candidate.folder)) {
            useDataFolder(candidate.folder);
            return true;
        }
    }
    failure = "The game's data was not found: no folder holds resources/images and resources/audio.\n"
              "Folders tried:";
    for (const DataCandidate& candidate : candidates) failure += "\n  " + candidate.folder + " (" + candidate.reason + ")";
    failure += "\nName the folder that holds resources/ with --data-dir DIR or ";
    failure += DATA_DIR_VARIABLE;
    failure += ".";
    return false;
}

void useDataFolder(const std::string& folder)
{
    std::error_code error;
    const fs::path working = fs::current_path(error);
    // The working folder keeps the game's own relative names, as it always has.
    if (folder.empty() || (!error && sameFolder(folder, working))) {
        chosenFolder.clear();
        chosenIsWorking = true;
        return;
    }
    chosenFolder = withSeparator(absoluteFolder(folder));
    chosenIsWorking = false;
}

const std::string& dataFolder() { return chosenFolder; }

bool dataInWorkingFolder() { return chosenIsWorking; }

std::string inDataFolder(const std::string& path)
{
    if (chosenFolder.empty()) return path;
    constexpr const char* prefix = "resources";
    const std::size_t length = 9;
    // Only "resources" followed by a separator is prefixed; "resources" alone or "resourcesX" is
    // returned unchanged. For example, with the folder "D/", "resources/images/hud.png" becomes
    // "D/resources/images/hud.png".
    if (path.compare(0, length, prefix) != 0 || path.size() == length) return path;
    const char next = path[length];
    if (next != '/' && next != '\\') return path;
    return chosenFolder + path;
}

} // namespace platform
