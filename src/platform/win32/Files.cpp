// Only the file services here: Files.h shares no names with the system's headers.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shlobj.h>

#include "../Files.h"

#include <cwchar>

#include "Native.h"

namespace platform {

using win32::narrow;
using win32::wide;

std::string nativePath(const std::string& gamePath)
{
    // The game's separators are the system's own; forward slashes from elsewhere join them.
    std::string path = gamePath;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    return path;
}

std::unique_ptr<MappedFile> MappedFile::open(const std::string& gamePath)
{
    HANDLE file = CreateFileW(wide(nativePath(gamePath)).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size) || size.QuadPart <= 0) {
        CloseHandle(file);
        return nullptr;
    }
    HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    void* view = mapping ? MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0) : nullptr;
    // The view keeps the file's pages reachable on its own.
    if (mapping) CloseHandle(mapping);
    CloseHandle(file);
    if (!view) return nullptr;
    return std::unique_ptr<MappedFile>(
        new MappedFile(static_cast<const unsigned char*>(view), static_cast<std::size_t>(size.QuadPart)));
}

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

std::wstring withSeparator(std::wstring folder)
{
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
    return folder;
}

} // namespace

bool makeDirectories(const std::string& gamePath)
{
    std::wstring path = wide(nativePath(gamePath));
    while (!path.empty() && (path.back() == L'\\')) path.pop_back();
    if (path.empty()) return false;
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i != path.size() && path[i] != L'\\') continue;
        const std::wstring part = path.substr(0, i);
        // Drive roots ("C:") and network shares need no making.
        if (part.size() <= 2 && part.back() == L':') continue;
        if (!CreateDirectoryW(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            if (!isDirectory(part)) return false;
        }
    }
    return isDirectory(path);
}

std::string userDataFolder()
{
    PWSTR roaming = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &roaming)) && roaming) {
        folder = roaming;
    }
    CoTaskMemFree(roaming);
    if (folder.empty()) {
        const wchar_t* appData = _wgetenv(L"APPDATA");
        if (!appData || !*appData) return {};
        folder = appData;
    }
    const std::string own = narrow(withSeparator(folder) + L"grocerush\\");
    if (!makeDirectories(own)) return {};
    return own;
}

std::string programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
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

ReadResult readWholeFile(const std::string& nativeFile, std::string& contents)
{
    contents.clear();
    // Opening a pipe or a device by name may wait; only a plain file on a disk is read.
    const std::wstring path = wide(nativeFile);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) ? ReadResult::missing
                                                                               : ReadResult::unreadable;
    }
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return ReadResult::unreadable;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_FILE_NOT_FOUND ? ReadResult::missing : ReadResult::unreadable;
    }
    ReadResult result = ReadResult::ok;
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size) || size.QuadPart > (1LL << 30)) {
        result = ReadResult::unreadable;
    } else {
        contents.resize(static_cast<std::size_t>(size.QuadPart));
        std::size_t done = 0;
        while (done < contents.size()) {
            DWORD got = 0;
            const DWORD want = static_cast<DWORD>(std::min<std::size_t>(contents.size() - done, 1u << 20));
            if (!ReadFile(file, contents.data() + done, want, &got, nullptr)) {
                result = ReadResult::unreadable;
                break;
            }
            if (got == 0) break;
            done += got;
        }
        contents.resize(done);
    }
    CloseHandle(file);
    if (result != ReadResult::ok) contents.clear();
    return result;
}

namespace {

// A link is written through to the file it points at, so that the link stays.
std::wstring finalTarget(const std::wstring& path)
{
    HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return path;
    std::wstring target(32768, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(file, target.data(), static_cast<DWORD>(target.size()), 0);
    CloseHandle(file);
    if (length == 0 || length >= target.size()) return path;
    target.resize(length);
    // "\\?\C:\..." names the same file; plain names suit every call below.
    if (target.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\\\" + target.substr(8);
    if (target.rfind(L"\\\\?\\", 0) == 0) return target.substr(4);
    return target;
}

} // namespace

bool replaceFile(const std::string& nativeFile, const std::string& contents)
{
    const std::wstring path = finalTarget(wide(nativeFile));
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? L"." : path.substr(0, slash);
    wchar_t temporary[MAX_PATH + 1] = {};
    // A name no other writer has: the system makes the file to reserve it.
    if (!GetTempFileNameW(folder.c_str(), L"gro", 0, temporary)) return false;
    HANDLE file = CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        DeleteFileW(temporary);
        return false;
    }
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < contents.size()) {
        DWORD wrote = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(contents.size() - done, 1u << 20));
        ok = WriteFile(file, contents.data() + done, want, &wrote, nullptr) && wrote > 0;
        done += wrote;
    }
    ok = ok && FlushFileBuffers(file);
    CloseHandle(file);
    // The file keeps its attributes (read-only aside, which would stop the write).
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (ok && attributes != INVALID_FILE_ATTRIBUTES) {
        SetFileAttributesW(temporary, attributes & ~(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY));
    }
    ok = ok && MoveFileExW(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) DeleteFileW(temporary);
    return ok;
}

std::unique_ptr<FileLock> FileLock::acquire(const std::string& nativeLockFile)
{
    HANDLE file = CreateFileW(wide(nativeLockFile).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    OVERLAPPED whole{};
    // Waits for another copy of the game to finish its write, as the Linux lock does.
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
        CloseHandle(file);
        return nullptr;
    }
    return std::unique_ptr<FileLock>(new FileLock(static_cast<long long>(reinterpret_cast<std::intptr_t>(file))));
}

FileLock::~FileLock()
{
    HANDLE file = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(handle));
    OVERLAPPED whole{};
    UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(file);
}

} // namespace platform
