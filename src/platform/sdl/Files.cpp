#include "../Files.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <climits>
#include <cstring>

#include "../DataFolder.h"
#include "SdlSystem.h"

namespace platform {

std::string nativePath(const std::string& gamePath)
{
    std::string path = gamePath;
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return inDataFolder(path);
}

std::unique_ptr<MappedFile> MappedFile::open(const std::string& gamePath)
{
    // Without O_NONBLOCK a pipe in place of a bank would wait for a writer forever.
    const int fd = ::open(nativePath(gamePath).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) {
        ::close(fd);
        return nullptr;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    void* view = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd); // the mapping keeps the file's pages reachable on its own
    if (view == MAP_FAILED) return nullptr;
    return std::unique_ptr<MappedFile>(new MappedFile(static_cast<const unsigned char*>(view), size));
}

MappedFile::~MappedFile()
{
    if (bytes) munmap(const_cast<unsigned char*>(bytes), length);
}

bool makeDirectories(const std::string& gamePath)
{
    const std::string path = nativePath(gamePath);
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i != path.size() && path[i] != '/') continue;
        const std::string part = path.substr(0, i);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace {

std::string describe(int error) { return std::strerror(error); }

void say(std::string* reason, const std::string& why)
{
    if (reason) *reason = why;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows a chain of symlinks to the file they finally name, which need not exist
// yet: writing through a dangling link makes its target, as the shell's ">" does.
bool followLinks(std::string path, std::string& target, std::string* reason)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            target = path;
            return true;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), &link[0], link.size());
        if (length < 0 || static_cast<std::size_t>(length) >= link.size()) {
            say(reason, "cannot follow the link");
            return false;
        }
        link.resize(static_cast<std::size_t>(length));
        path = link[0] == '/' ? link : folderOf(path) + "/" + link;
    }
    say(reason, describe(ELOOP));
    return false;
}

bool writeAll(int fd, const std::string& contents)
{
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

mode_t currentUmask()
{
#ifdef __EMSCRIPTEN__
    // The browser's C library reports a mask of 0777, which its file system never
    // applies itself: files made with it could not be read or written again.
    return 022;
#endif
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// The prefix of replaceFile's temporary names: hidden, and tied to the file's name.
std::string temporaryPrefix(const std::string& file) { return "." + nameOf(file) + ".new-"; }

} // namespace

std::string userDataFolder()
{
    // SDL's preference path names the same folder but makes it on the spot, and asking
    // where the scores live (--help) must leave nothing behind.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return std::string(dataHome) + "/grocerush/";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/grocerush/";
    return "";
}

ReadResult readWholeFile(const std::string& nativeFile, std::string& contents, std::size_t limit)
{
    contents.clear();
    struct stat info {};
    if (::stat(nativeFile.c_str(), &info) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::missing : ReadResult::unreadable;
    }
    // A pipe or a device is never opened: opening some of them does things.
    if (!S_ISREG(info.st_mode)) return ReadResult::unreadable;
    const int fd = ::open(nativeFile.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadResult::missing : ReadResult::unreadable;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<unsigned long long>(info.st_size) > limit) {
        ::close(fd);
        return ReadResult::unreadable;
    }
    // The size known up front spares the 11 MB wave bank a string of regrowths.
    contents.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || contents.size() + static_cast<std::size_t>(n) > limit) {
            ::close(fd);
            contents.clear();
            return ReadResult::unreadable;
        }
        if (n == 0) break;
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadResult::ok;
}

bool replaceFile(const std::string& nativeFile, const std::string& contents, std::string* reason)
{
    std::string target;
    if (!followLinks(nativeFile, target, reason)) return false;

    mode_t mode = 0666 & ~currentUmask();
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (!S_ISREG(existing.st_mode)) {
            say(reason, "it is not a regular file");
            return false;
        }
        // The rename would go through even over a read-only file; a file its owner
        // made read-only stays as it is.
        const int probe = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (probe < 0) {
            say(reason, describe(errno));
            return false;
        }
        ::close(probe);
        mode = existing.st_mode & 07777;
    } else if (errno != ENOENT) {
        say(reason, describe(errno));
        return false;
    }

    std::string temporary = folderOf(target) + "/" + temporaryPrefix(target) + "XXXXXX";
    const int fd = ::mkostemp(&temporary[0], O_CLOEXEC);
    if (fd < 0) {
        say(reason, describe(errno));
        return false;
    }
    bool written = writeAll(fd, contents);
    int error = errno;
    if (written && ::fchmod(fd, mode) != 0) {
        written = false;
        error = errno;
    }
    if (written && exists && (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid())) {
        // Only possible for root, who should not leave a file the player cannot write.
        if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {}
    }
    // On the disk before the rename, or a crash could leave an empty file in its place.
    if (written && ::fsync(fd) != 0) {
        written = false;
        error = errno;
    }
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        if (written) error = errno;
        ::unlink(temporary.c_str());
        say(reason, describe(error));
        return false;
    }
    const int folder = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder); // the rename itself on the disk; the file is in place either way
        ::close(folder);
    }
#ifdef __EMSCRIPTEN__
    sdl::keepFiles();
#endif
    return true;
}

void removeLeftoverTemporaries(const std::string& nativeFile)
{
    std::string target;
    if (!followLinks(nativeFile, target, nullptr)) return;
    const std::string folder = folderOf(target);
    const std::string prefix = temporaryPrefix(target);
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        // mkostemp's six characters after the prefix, nothing else.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
            ::unlink((folder + "/" + name).c_str());
        }
    }
    ::closedir(listing);
}

FileInfo fileInfo(const std::string& nativePath)
{
    FileInfo result;
    struct stat info {};
    if (::stat(nativePath.c_str(), &info) != 0) return result;
    result.kind = S_ISREG(info.st_mode) ? FileInfo::regular : S_ISDIR(info.st_mode) ? FileInfo::folder : FileInfo::other;
    result.size = static_cast<long long>(info.st_size);
    result.modifiedNanoseconds = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    result.identity = (static_cast<unsigned long long>(info.st_dev) << 40) ^ static_cast<unsigned long long>(info.st_ino);
    return result;
}

FileLock::~FileLock()
{
    const int fd = static_cast<int>(handle);
    ::flock(fd, LOCK_UN);
    ::close(fd);
}

std::unique_ptr<FileLock> FileLock::acquire(const std::string& nativeLockFile, std::string* reason)
{
    const int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(nativeLockFile.c_str(), O_RDWR | O_CREAT | flags, 0666 & ~currentUmask());
    // A lock file left by another user (a start with sudo) can still be locked read-only.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        const int refused = errno;
        fd = ::open(nativeLockFile.c_str(), O_RDONLY | flags);
        if (fd < 0) errno = refused; // no lock file to share: why it could not be made
    }
    if (fd < 0) {
        say(reason, describe(errno));
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        say(reason, "its lock file is not a regular file");
        return nullptr;
    }
    // Another program holds the lock only while it writes a few lines; a few seconds
    // mean it is stuck, and the game must not hang with it.
    constexpr int attempts = 1000;
    const timespec pause{0, 5 * 1000 * 1000};
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return std::unique_ptr<FileLock>(new FileLock(fd));
        if (errno != EWOULDBLOCK && errno != EINTR) {
            say(reason, describe(errno));
            ::close(fd);
            return nullptr;
        }
        ::nanosleep(&pause, nullptr);
    }
    ::close(fd);
    say(reason, "another program keeps it locked");
    return nullptr;
}

std::string programFolder()
{
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string folder = base;
    SDL_free(base);
    return folder;
}

} // namespace platform
