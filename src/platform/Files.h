#pragma once
// Files by the names the game uses ("resources\images\hud.png"): backslashes are the
// game's separators and become the system's here, and the game's data is read from
// the data folder found at start (DataFolder.h).

#include <cstddef>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

std::string nativePath(const std::string& gamePath);

// A native path (UTF-8, as every name the game holds) for the standard library's file
// calls, and back. The library's own narrow strings are in the local code page on
// Windows, which cannot spell every folder's name.
inline std::filesystem::path filePath(const std::string& native)
{
    try {
        return std::filesystem::path(std::u8string(native.begin(), native.end()));
    } catch (const std::exception&) {
        // Bytes that are no UTF-8 at all (none of the system's names are): taken as
        // they come rather than ending the game.
        return std::filesystem::path(native);
    }
}
inline std::string pathText(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The system's own separator, for names shown to the player and files beside others.
#ifdef _WIN32
constexpr char NATIVE_SEPARATOR = '\\';
#else
constexpr char NATIVE_SEPARATOR = '/';
#endif

// A whole file mapped read-only into memory; the view stays valid until destroyed.
class MappedFile {
public:
    // Null if the file cannot be opened or mapped (an empty file maps to nothing).
    static std::unique_ptr<MappedFile> open(const std::string& gamePath);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    const unsigned char* data() const { return bytes; }
    std::size_t size() const { return length; }

private:
    MappedFile(const unsigned char* data, std::size_t size) : bytes(data), length(size) {}
    const unsigned char* bytes;
    std::size_t length;
};

// Makes the folder (and its parents) if it does not exist yet.
bool makeDirectories(const std::string& gamePath);

// The user's own folder for the game's files ($XDG_DATA_HOME/grocerush/ here, the
// application-data folder on Windows), ending in a separator; empty when the system
// has none. Not made here: only a save makes it.
std::string userDataFolder();

// The user's folder for the game's settings ($XDG_CONFIG_HOME/grocerush/ here, else
// ~/.config/grocerush/), ending in a separator; empty when the system has none. It
// is not made here: only a first start that writes the settings makes it.
std::string userConfigFolder();

// The folder that holds the running program, ending in a separator; empty if unknown.
std::string programFolder();

enum class ReadResult { ok, missing, unreadable };

// Reads a whole regular file without ever blocking on a pipe or a device; anything
// that is not a regular file, or is longer than `limit` bytes, is unreadable. A file
// whose folder is missing is missing too.
ReadResult readWholeFile(const std::string& nativeFile, std::string& contents,
                         std::size_t limit = static_cast<std::size_t>(-1));

// Replaces a file's contents in one step: the bytes go to a temporary file of a
// unique name in the same folder, which is renamed over the file, so that a reader
// (or a crash) only ever sees the old or the new contents. A symlink is written
// through to its target, and the file keeps its permissions. A file that exists but
// may not be written, or is not a regular file, is left alone. On failure `reason`,
// when given, says why in a few words.
bool replaceFile(const std::string& nativeFile, const std::string& contents, std::string* reason = nullptr);

// Removes what replaceFile left behind for this file when a program was killed in the
// middle of it. Only safe while holding the FileLock that every writer of the file takes.
void removeLeftoverTemporaries(const std::string& nativeFile);

// What a path names (symlinks followed), with enough to tell whether a file changed.
struct FileInfo {
    enum Kind { missing, regular, folder, other } kind = missing;
    long long size = 0;
    long long modifiedNanoseconds = 0;
    unsigned long long identity = 0; // the file itself: a file renamed into place differs
    bool operator==(const FileInfo&) const = default;
};
FileInfo fileInfo(const std::string& nativePath);

// Holds an exclusive lock between programs that share a file, for as long as it
// lives. The lock file is made when missing (and may then stay). Waits a few seconds
// at most for another program to let go; null when the lock cannot be taken, with
// `reason`, when given, saying why in a few words.
class FileLock {
public:
    static std::unique_ptr<FileLock> acquire(const std::string& nativeLockFile, std::string* reason = nullptr);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    explicit FileLock(long long handle) : handle(handle) {}
    long long handle;
};

} // namespace platform
