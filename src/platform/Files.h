#pragma once
// Files by the names the game uses ("resources\images\hud.png"): backslashes are the
// game's separators and become the system's here, and the game's data is read from
// the data folder found at start (DataFolder.h).

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

std::string nativePath(const std::string& gamePath);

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

// The one way the game reads a file. Nothing but a regular file is ever opened (a pipe
// or a device in a file's place could hold the game up for good, or pour out bytes
// without end), and nothing longer than `limit` bytes is read. A file whose folder is
// missing is missing too. When the file cannot be read, `reason` (when given) says why
// in a few words.
ReadResult readWholeFile(const std::string& nativeFile, std::string& contents, std::size_t limit = 256u << 20,
                         std::string* reason = nullptr);
// The first `count` bytes of a regular file (all of it when it is shorter), under the
// same rules: enough to read a header without reading the file.
ReadResult readFileStart(const std::string& nativeFile, std::string& start, std::size_t count,
                         std::string* reason = nullptr);

// The file a name of the game's own files leads to: the name itself, or where its
// symbolic links lead. A link is followed only when it, and the file it leads to,
// belong to the user running the game, so that a game run by an administrator never
// reads or writes where a link somebody else made points. Empty, with `reason`, when the
// name may not be used. The files below are then reached by that name without
// following links.
std::string realFile(const std::string& nativeFile, std::string* reason = nullptr);

// Replaces a file's contents in one step: the bytes go to a temporary file of a
// unique name in the same folder, which is renamed over the file, so that a reader
// (or a crash) only ever sees the old or the new contents. The file keeps its
// permissions (and, for an administrator, its owner). A file that is read-only, may not
// be written, is a link or is not a regular file is left alone, whoever runs the game.
// On failure `reason`, when given, says why in a few words.
bool replaceFile(const std::string& nativeFile, const std::string& contents, std::string* reason = nullptr);

// Writes a new file, whole or not at all, only where nothing of that name exists yet
// (nor a link). False, with `reason`, when it could not be made; `existed` says whether
// that was because something was already there.
bool writeNewFile(const std::string& nativeFile, const std::string& contents, bool* existed = nullptr,
                  std::string* reason = nullptr);

// Removes what replaceFile left behind for this file when a program was killed in the
// middle of it; a temporary file another program is still writing stays.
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

// An exclusive lock between programs that share a file, held for as long as it lives.
// The lock file is made when missing (and then stays); a lock file that is a link, or
// that another user left where it may not even be opened, is replaced by a plain one
// when the folder allows. Taking it never waits: how long, and in which order,
// programs wait for each other is the business of whoever takes it.
class FileLock {
public:
    enum class Attempt { taken, busy, failed };
    // Null unless `attempt` is taken; for a failure, `reason` (when given) says why.
    static std::unique_ptr<FileLock> tryAcquire(const std::string& nativeLockFile, Attempt& attempt,
                                                std::string* reason = nullptr);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    explicit FileLock(long long handle) : handle(handle) {}
    long long handle;
};

} // namespace platform
