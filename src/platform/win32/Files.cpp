// Only the file services here: Files.h shares no names with the system's headers.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shlobj.h>

#include "../Files.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "../DataFolder.h"
#include "../common/FileReading.h"
#include "Native.h"

namespace platform {

using win32::narrow;
using win32::wide;

// Turns a game path into a path on this system: forward slashes become backslashes, then the
// result is placed in the data folder.
std::string nativePath(const std::string& gamePath)
{
    // The game's separators are the system's own; forward slashes from elsewhere join them.
    std::string path = gamePath;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    return inDataFolder(path);
}

// Maps a whole file read-only into memory, or returns nullptr if anything along the way fails.
std::unique_ptr<MappedFile> MappedFile::open(const std::string& gamePath)
{
    HANDLE file = CreateFileW(wide(nativePath(gamePath)).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    LARGE_INTEGER size{};
    // Only files on a disk with at least one byte are mapped; an empty file gives nullptr.
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size) || size.QuadPart <= 0) {
        CloseHandle(file);
        return nullptr;
    }
    HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    // Size 0 in both calls maps the whole file.
    void* view = mapping ? MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0) : nullptr;
    // The view keeps the file's pages reachable on its own.
    if (mapping) CloseHandle(mapping);
    CloseHandle(file);
    if (!view) return nullptr;
    return std::unique_ptr<MappedFile>(
        new MappedFile(static_cast<const unsigned char*>(view), static_cast<std::size_t>(size.QuadPart)));
}

// The view is the only thing left open, so unmapping it releases everything the object holds.
MappedFile::~MappedFile()
{
    if (bytes) UnmapViewOfFile(bytes);
}

namespace {

bool isDirectory(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Adds a backslash unless the folder already ends in either separator; an empty folder stays
// empty.
std::wstring withSeparator(std::wstring folder)
{
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
    return folder;
}

} // namespace

// Makes every missing folder along the path and is true only if the whole path ends up as a
// folder.
bool makeDirectories(const std::string& gamePath)
{
    // Trailing backslashes are stripped so the last step names the deepest folder.
    std::wstring path = wide(nativePath(gamePath));
    while (!path.empty() && (path.back() == L'\\')) path.pop_back();
    if (path.empty()) return false;
    // Each prefix that ends just before a backslash, and then the full path, is made in turn: for
    // C:\a\b the steps are C:, skipped, then C:\a and C:\a\b.
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i != path.size() && path[i] != L'\\') continue;
        const std::wstring part = path.substr(0, i);
        // Drive roots ("C:") and network shares need no making.
        if (part.size() <= 2 && part.back() == L':') continue;
        // A refused creation still passes when the part turns out to be a folder already, such as
        // one the player may not write into.
        if (!CreateDirectoryW(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            if (!isDirectory(part)) return false;
        }
    }
    return isDirectory(path);
}

namespace {

// The roaming application-data folder, where a player's files follow them between
// machines; asking never makes anything.
std::wstring applicationData()
{
    PWSTR roaming = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &roaming)) && roaming) {
        folder = roaming;
    }
    // The shell's buffer is freed on every path, also when the call failed.
    CoTaskMemFree(roaming);
    // The APPDATA variable is only a fallback for when the shell gives no folder.
    if (folder.empty()) {
        const wchar_t* appData = _wgetenv(L"APPDATA");
        if (appData && *appData) folder = appData;
    }
    return folder;
}

} // namespace

// Empty when no application-data folder is known; otherwise the folder with a separator and the
// game's own folder name. Nothing is created here.
std::string userDataFolder()
{
    const std::wstring folder = applicationData();
    if (folder.empty()) return {};
    return narrow(withSeparator(folder) + L"grocerush\\");
}

// Windows keeps a program's settings beside its other files in the same folder.
std::string userConfigFolder() { return userDataFolder(); }

// The folder holding the running program, ending in its separator, or empty on failure.
std::string programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A length equal to the buffer size means the name was cut short, so the buffer doubles
        // and the call repeats.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return {};
    return narrow(path.substr(0, slash + 1));
}

namespace {

void say(std::string* reason, const std::string& why);
std::string describe(DWORD error);

class OpenedHandle : public OpenedFile {
public:
    OpenedHandle(HANDLE file, unsigned long long bytes) : file(file), bytes(bytes) {}
    ~OpenedHandle() override { CloseHandle(file); }
    unsigned long long size() const override { return bytes; }
    // Returns the bytes read, 0 at the end of the file, or -1 with the system's words in failure.
    // One call reads at most MAXDWORD bytes.
    long long read(char* buffer, std::size_t count, std::string& failure) override
    {
        DWORD got = 0;
        if (ReadFile(file, buffer, static_cast<DWORD>(std::min<std::size_t>(count, MAXDWORD)), &got, nullptr)) return got;
        failure = describe(GetLastError());
        return -1;
    }

private:
    HANDLE file;
    unsigned long long bytes;
};

} // namespace

// Only a plain file on a disk is opened; opening a pipe, a device or a folder by name may wait.
std::unique_ptr<OpenedFile> openRegularFile(const std::string& nativeFile, ReadResult& result, std::string* reason)
{
    // The result stays unreadable for every failure except a missing file or path.
    result = ReadResult::unreadable;
    const std::wstring path = wide(nativeFile);
    const auto failed = [&](DWORD error) -> std::unique_ptr<OpenedFile> {
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            result = ReadResult::missing;
            say(reason, "there is no such file");
        } else {
            say(reason, describe(error));
        }
        return nullptr;
    };
    // Attributes are checked before opening, so a folder or device is refused without ever being
    // opened.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return failed(GetLastError());
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) {
        say(reason, (attributes & FILE_ATTRIBUTE_DIRECTORY) ? "it is a folder, not a file" : "it is a device, not a file");
        return nullptr;
    }
    // Other programs may go on reading, writing or deleting the file while it is open here.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return failed(GetLastError());
    LARGE_INTEGER size{};
    // Unlike MappedFile::open, an empty file is accepted here.
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size) || size.QuadPart < 0) {
        CloseHandle(file);
        say(reason, "it is not a regular file");
        return nullptr;
    }
    result = ReadResult::ok;
    return std::make_unique<OpenedHandle>(file, static_cast<unsigned long long>(size.QuadPart));
}

namespace {

// A link is written through to the file it points at, so that the link stays.
std::wstring finalTarget(const std::wstring& path)
{
    // Access 0 opens the file only to ask for its name, not to read it.
    HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return path;
    std::wstring target(32768, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(file, target.data(), static_cast<DWORD>(target.size()), 0);
    CloseHandle(file);
    // On any failure the path is returned as given.
    if (length == 0 || length >= target.size()) return path;
    target.resize(length);
    // "\\?\C:\..." names the same file; plain names suit every call below.
    if (target.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\\\" + target.substr(8);
    if (target.rfind(L"\\\\?\\", 0) == 0) return target.substr(4);
    return target;
}

} // namespace

// Windows has no owners to weigh here: a link is followed to its file, which stays a link.
std::string realFile(const std::string& nativeFile, std::string*) { return narrow(finalTarget(wide(nativeFile))); }

namespace {

void say(std::string* reason, const std::string& why)
{
    if (reason) *reason = why;
}

// The system's own words for an error, without its closing full stop and line break.
std::string describe(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // The system allocates the text; it is freed whether or not the call found any.
    std::wstring words = length && text ? std::wstring(text, length) : std::wstring();
    LocalFree(text);
    while (!words.empty() && (words.back() == L'\r' || words.back() == L'\n' || words.back() == L' ' || words.back() == L'.')) {
        words.pop_back();
    }
    // When the system has no words for the code, the number is given instead: 5 becomes "error 5".
    if (words.empty()) return "error " + std::to_string(error);
    return narrow(words);
}

std::wstring folderOf(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    // A bare name lies in the current folder, given as ".".
    return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

std::wstring nameOf(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// The prefix of replaceFile's temporary names: hidden, and tied to the file's name.
std::wstring temporaryPrefix(const std::wstring& file) { return L"." + nameOf(file) + L".new-"; }
constexpr std::size_t TEMPORARY_SUFFIX = 6;

// Makes a new temporary file beside `target`, of a name nobody else has.
HANDLE createTemporary(const std::wstring& target, std::wstring& temporary, DWORD& error)
{
    static const wchar_t letters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    // The seed mixes the performance counter with the process id, so two processes starting
    // together draw different names.
    unsigned long long state = static_cast<unsigned long long>(now.QuadPart) ^ (GetCurrentProcessId() * 0x9E3779B97F4A7C15ull);
    const std::wstring base = folderOf(target) + L"\\" + temporaryPrefix(target);
    // error starts as ERROR_FILE_EXISTS so that 100 taken names report that.
    error = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::wstring name = base;
        for (std::size_t i = 0; i < TEMPORARY_SUFFIX; ++i) {
            // Each character advances a 64-bit linear congruential step and takes a letter or
            // digit from its upper bits.
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            name += letters[(state >> 33) % 62];
        }
        // CREATE_NEW fails on a name already taken, and no sharing keeps others out while it is
        // written.
        HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            temporary = name;
            return file;
        }
        error = GetLastError();
        // Any error but a taken name ends the search at once.
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    return INVALID_HANDLE_VALUE;
}

// A new temporary file beside `target` holding `contents`, on the disk before it takes a
// file's place, or a crash could leave an empty file there. On failure `temporary` names
// what is left to remove (if anything) and `error` says why.
bool writeTemporary(const std::wstring& target, const std::string& contents, std::wstring& temporary, DWORD& error)
{
    HANDLE file = createTemporary(target, temporary, error);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < contents.size()) {
        DWORD wrote = 0;
        // Writes go in pieces of at most 1 MiB, since one call takes a 32-bit length.
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(contents.size() - done, 1u << 20));
        // A write that moves no bytes counts as failure, so the loop cannot spin forever.
        ok = WriteFile(file, contents.data() + done, want, &wrote, nullptr) && wrote > 0;
        done += wrote;
    }
    // The data is flushed to the disk before the handle closes, so the rename that follows never
    // exposes unwritten contents.
    ok = ok && FlushFileBuffers(file);
    // On failure temporary already names the file made, which the caller deletes.
    if (!ok) error = GetLastError();
    CloseHandle(file);
    return ok;
}

} // namespace

// Writes contents to a temporary beside the file and then renames it over the file in one step, so
// readers see either the old or the new contents.
bool replaceFile(const std::string& nativeFile, const std::string& contents, std::string* reason)
{
    // A link is resolved first so that the link itself is left in place and the temporary lands
    // beside the real file.
    const std::wstring path = finalTarget(wide(nativeFile));
    const DWORD attributes = GetFileAttributesW(path.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists) {
        if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) {
            say(reason, "it is not a regular file");
            return false;
        }
        // A file its owner made read-only, or one the player may not write, stays as it is.
        if (attributes & FILE_ATTRIBUTE_READONLY) {
            say(reason, describe(ERROR_ACCESS_DENIED));
            return false;
        }
        // Opening for writing shows ahead of time whether the player may change the file, before
        // anything is written.
        HANDLE probe = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (probe == INVALID_HANDLE_VALUE) {
            say(reason, describe(GetLastError()));
            return false;
        }
        const bool disk = GetFileType(probe) == FILE_TYPE_DISK;
        CloseHandle(probe);
        if (!disk) {
            say(reason, "it is not a regular file");
            return false;
        }
    } else {
        const DWORD error = GetLastError();
        // Only a missing file may be created; a missing folder or any other error is reported as
        // it is.
        if (error != ERROR_FILE_NOT_FOUND) {
            say(reason, describe(error));
            return false;
        }
    }

    std::wstring temporary;
    DWORD error = 0;
    bool ok = writeTemporary(path, contents, temporary, error);
    // The file keeps its own attributes; a new one is a plain file, not a hidden one.
    if (ok) {
        // An existing file keeps its attributes, hidden included, without read-only; a new file
        // loses the hidden mark the temporary was made with. An empty set becomes
        // FILE_ATTRIBUTE_NORMAL, since attributes of 0 cannot be set.
        const DWORD keep = exists ? attributes & ~(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)
                                  : static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL);
        SetFileAttributesW(temporary.c_str(), keep ? keep : static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
    }
    // The rename replaces the target and returns only once the move is on the disk.
    if (ok && !MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ok = false;
        error = GetLastError();
    }
    if (!ok) {
        // temporary is still empty when no temporary could be made, and then nothing is deleted.
        if (!temporary.empty()) DeleteFileW(temporary.c_str());
        say(reason, describe(error));
    }
    return ok;
}

// Writes a file only if nothing of that name exists, using the same temporary-and-rename steps as
// replaceFile; existed tells a taken name apart from other failures.
bool writeNewFile(const std::string& nativeFile, const std::string& contents, bool* existed, std::string* reason)
{
    if (existed) *existed = false;
    const std::wstring path = wide(nativeFile);
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
        if (existed) *existed = true;
        say(reason, "something of that name is already there");
        return false;
    }
    std::wstring temporary;
    DWORD error = 0;
    bool ok = writeTemporary(path, contents, temporary, error);
    if (ok) SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
    // Without MOVEFILE_REPLACE_EXISTING the move never goes over anything that appeared meanwhile.
    if (ok && !MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH)) {
        ok = false;
        error = GetLastError();
        // The name counts as taken only when the rename failed because something appeared there
        // meanwhile.
        if (existed) *existed = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
    }
    if (!ok) {
        if (!temporary.empty()) DeleteFileW(temporary.c_str());
        say(reason, describe(error));
    }
    return ok;
}

// Deletes temporaries that an interrupted replaceFile left beside the file.
void removeLeftoverTemporaries(const std::string& nativeFile)
{
    // The link is resolved as replaceFile does, so the prefix and folder match the temporaries it
    // made.
    const std::wstring target = finalTarget(wide(nativeFile));
    const std::wstring folder = folderOf(target);
    const std::wstring prefix = temporaryPrefix(target);
    WIN32_FIND_DATAW found{};
    HANDLE listing = FindFirstFileW((folder + L"\\" + prefix + L"*").c_str(), &found);
    if (listing == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = found.cFileName;
        // The random characters after the prefix, nothing else (the pattern also
        // matches short 8.3 names, and a longer name is somebody else's).
        if (name.size() == prefix.size() + TEMPORARY_SUFFIX && name.compare(0, prefix.size(), prefix) == 0
            && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            const std::wstring leftover = folder + L"\\" + name;
            // Clearing the hidden and read-only marks first lets the deletion go ahead.
            SetFileAttributesW(leftover.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(leftover.c_str());
        }
    } while (FindNextFileW(listing, &found));
    FindClose(listing);
}

FileInfo fileInfo(const std::string& nativePath)
{
    FileInfo result;
    const std::wstring path = wide(nativePath);
    // The handle follows links to what they name, as the other systems' stat does.
    HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION information{};
    if (file != INVALID_HANDLE_VALUE) {
        const bool known = GetFileInformationByHandle(file, &information);
        const DWORD type = GetFileType(file);
        CloseHandle(file);
        // An open handle whose information cannot be read is reported as other, not left unknown.
        if (!known) {
            result.kind = FileInfo::other;
            return result;
        }
        if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            result.kind = FileInfo::folder;
        } else if (type == FILE_TYPE_DISK && !(information.dwFileAttributes & FILE_ATTRIBUTE_DEVICE)) {
            result.kind = FileInfo::regular;
        } else {
            result.kind = FileInfo::other;
        }
        // The size comes in two 32-bit halves, joined here.
        result.size = static_cast<long long>((static_cast<unsigned long long>(information.nFileSizeHigh) << 32)
                                             | information.nFileSizeLow);
        const FILETIME& written = information.ftLastWriteTime;
        const long long ticks =
            static_cast<long long>((static_cast<unsigned long long>(written.dwHighDateTime) << 32) | written.dwLowDateTime);
        // 100-nanosecond steps since 1601, counted here from 1970 as everywhere else.
        result.modifiedNanoseconds = (ticks - 116444736000000000LL) * 100;
        const unsigned long long index =
            (static_cast<unsigned long long>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
        // The volume serial is shifted into the high bits and mixed with the file's index, so the
        // same index on two volumes gives different identities.
        result.identity = (static_cast<unsigned long long>(information.dwVolumeSerialNumber) << 40) ^ index;
        return result;
    }
    // Something that cannot be opened may still be there (a file another program holds
    // without sharing, a device name): its attributes say what it is.
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // Without attributes the result keeps its default values; this path never sets identity.
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return result;
    result.kind = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FileInfo::folder
                  : (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE)  ? FileInfo::other
                                                                      : FileInfo::regular;
    result.size =
        static_cast<long long>((static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
    const long long ticks = static_cast<long long>(
        (static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime);
    result.modifiedNanoseconds = (ticks - 116444736000000000LL) * 100;
    return result;
}

// Tries once, without waiting, to lock a lock file exclusively; attempt tells taken, busy and
// failed apart, and only failures fill the reason.
std::unique_ptr<FileLock> FileLock::tryAcquire(const std::string& nativeLockFile, Attempt& attempt, std::string* reason)
{
    attempt = Attempt::failed;
    const std::wstring path = wide(nativeLockFile);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))) {
        say(reason, "its lock file is not a regular file");
        return nullptr;
    }
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // OPEN_ALWAYS makes the lock file when it does not exist yet.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    // A lock file made read-only (or by another user) can still be locked for reading.
    if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
        file = CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        // The first error is put back so the reason tells of the denied access, not of the second
        // try.
        if (file == INVALID_HANDLE_VALUE) SetLastError(ERROR_ACCESS_DENIED);
    }
    if (file == INVALID_HANDLE_VALUE) {
        say(reason, describe(GetLastError()));
        return nullptr;
    }
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        say(reason, "its lock file is not a regular file");
        return nullptr;
    }
    OVERLAPPED whole{};
    // The lock covers the largest range that can be asked for, and failing immediately makes a
    // held lock report busy instead of waiting.
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
        attempt = Attempt::taken;
        // The handle is kept as a number inside FileLock; the lock lasts until the object is
        // destroyed.
        return std::unique_ptr<FileLock>(new FileLock(static_cast<long long>(reinterpret_cast<std::intptr_t>(file))));
    }
    const DWORD error = GetLastError();
    CloseHandle(file);
    // A lock held elsewhere shows up as either of these errors, and neither gives a reason.
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
        attempt = Attempt::busy;
    } else {
        say(reason, describe(error));
    }
    return nullptr;
}

// Unlocks the same range that tryAcquire locked, then closes the handle.
FileLock::~FileLock()
{
    HANDLE file = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(handle));
    OVERLAPPED whole{};
    UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(file);
}

} // namespace platform
