#pragma once
// Files by the names the game uses ("resources\images\hud.png"): backslashes are the
// game's separators and become the system's here.

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

std::string nativePath(const std::string& gamePath);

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
// application-data folder on Windows), made when missing, ending in a separator;
// empty when the system has none.
std::string userDataFolder();

// The user's folder for the game's settings ($XDG_CONFIG_HOME/grocerush/ here, else
// ~/.config/grocerush/), ending in a separator; empty when the system has none. It
// is not made here: only a first start that writes the settings makes it.
std::string userConfigFolder();

// The folder that holds the running program, ending in a separator; empty if unknown.
std::string programFolder();

enum class ReadResult { ok, missing, unreadable };

// Reads a whole regular file without ever blocking on a pipe or a device; anything
// that is not a regular file is unreadable.
ReadResult readWholeFile(const std::string& nativeFile, std::string& contents);

// Replaces a file's contents in one step: the bytes go to a temporary file of a
// unique name in the same folder, which is renamed over the file. A symlink is
// written through to its target, and the file keeps its permissions.
bool replaceFile(const std::string& nativeFile, const std::string& contents);

// Holds an exclusive lock between programs that share a file, for as long as it
// lives. Null when the lock cannot be taken.
class FileLock {
public:
    static std::unique_ptr<FileLock> acquire(const std::string& nativeLockFile);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    explicit FileLock(long long handle) : handle(handle) {}
    long long handle;
};

} // namespace platform
