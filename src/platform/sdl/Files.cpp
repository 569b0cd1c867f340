#include "../Files.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "../DataFolder.h"
#include "../common/FileReading.h"
#include "SdlSystem.h"

namespace platform {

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

// What a thing that is not a regular file is, in the words a player understands.
std::string notAFile(mode_t mode)
{
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    if (S_ISLNK(mode)) return "it is a link, which is not followed here";
    return "it is not a regular file";
}

// A folder held open, so that every step on a file in it (make, rename, remove) acts
// in that one folder, and on the name itself rather than on where a link points.
class Folder {
public:
    explicit Folder(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~Folder()
    {
        if (fd >= 0) ::close(fd);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    int get() const { return fd; }
    bool open(std::string* reason) const
    {
        if (fd < 0) say(reason, "its folder cannot be opened (" + describe(errno) + ")");
        return fd >= 0;
    }

private:
    int fd;
};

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

// The prefix of the temporary names made beside a file: hidden, and tied to its name.
std::string temporaryPrefix(const std::string& name) { return "." + name + ".new-"; }
constexpr std::size_t TEMPORARY_SUFFIX = 6;

// Makes a new file of a name nobody has yet beside `name`, locked while it is being
// written so that no clean-up takes it for a leftover.
int makeTemporary(const Folder& folder, const std::string& name, std::string& temporary, std::string* reason)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937_64 random(std::random_device{}() ^ static_cast<unsigned long long>(::getpid()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = temporaryPrefix(name);
        for (std::size_t i = 0; i < TEMPORARY_SUFFIX; ++i) temporary += letters[random() % (sizeof letters - 1)];
        const int fd = ::openat(folder.get(), temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST) break;
    }
    say(reason, describe(errno));
    return -1;
}

// A new temporary file beside `name` holding `contents`, with `mode` (and, for an
// administrator, the owner of `owner`), on the disk before it takes a file's place, or
// a crash could leave an empty file there. Nothing is left behind when it fails.
bool writeTemporary(const Folder& folder, const std::string& name, const std::string& contents, mode_t mode,
                    const struct stat* owner, std::string& temporary, std::string* reason)
{
    const int fd = makeTemporary(folder, name, temporary, reason);
    if (fd < 0) return false;
    bool written = writeAll(fd, contents) && ::fchmod(fd, mode) == 0;
    if (written && owner && (owner->st_uid != ::geteuid() || owner->st_gid != ::getegid())) {
        // Only possible for an administrator, who should not leave a file the player cannot write.
        if (::fchown(fd, owner->st_uid, owner->st_gid) != 0) {}
    }
    written = written && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written) return true;
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    say(reason, describe(error));
    return false;
}

// Whether a file may be replaced: the player may write it, and it is not read-only.
// An administrator may write anything, so for one only the file's write bits count.
bool mayReplace(const Folder& folder, const std::string& name, const struct stat& info, std::string* reason)
{
    if (::geteuid() == 0) {
        if ((info.st_mode & 0222) != 0) return true;
        say(reason, "it is read-only");
        return false;
    }
    if (::faccessat(folder.get(), name.c_str(), W_OK, AT_EACCESS) == 0) return true;
    say(reason, describe(errno));
    return false;
}

// Whether any program holds a lock on this file, from the system's list of locks: a
// lock file that may not even be opened can only be judged from there.
bool lockedByAnyone(const struct stat& info)
{
    std::string locks;
    if (readWholeFile("/proc/locks", locks, 16u << 20) != ReadResult::ok) return true;
    char wanted[64];
    std::snprintf(wanted, sizeof wanted, " %02x:%02x:%llu ", static_cast<unsigned>(major(info.st_dev)),
                  static_cast<unsigned>(minor(info.st_dev)), static_cast<unsigned long long>(info.st_ino));
    return locks.find(wanted) != std::string::npos;
}

// Puts a fresh, empty lock file in the place of one that cannot serve: a link (never
// followed), or a file another user left that may not be opened, while nobody holds it.
bool replaceLockFile(const Folder& folder, const std::string& name)
{
    struct stat info {};
    if (::fstatat(folder.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(info.st_mode)) return false;
    if (S_ISREG(info.st_mode) && lockedByAnyone(info)) return false;
    std::string temporary;
    if (!writeTemporary(folder, name, "", 0666 & ~currentUmask(), nullptr, temporary, nullptr)) return false;
    if (::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) == 0) return true;
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    return false;
}

int openLockFile(const Folder& folder, const std::string& name)
{
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::openat(folder.get(), name.c_str(), O_RDWR | O_CREAT | flags, 0666 & ~currentUmask());
    // A lock file left by another user (a start with sudo) can still be locked read-only.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        const int refused = errno;
        fd = ::openat(folder.get(), name.c_str(), O_RDONLY | flags);
        if (fd < 0 && errno == ENOENT) errno = refused; // none there: why it could not be made
    }
    return fd;
}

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

namespace {

class OpenedDescriptor : public OpenedFile {
public:
    OpenedDescriptor(int fd, unsigned long long bytes) : fd(fd), bytes(bytes) {}
    ~OpenedDescriptor() override { ::close(fd); }
    unsigned long long size() const override { return bytes; }
    long long read(char* buffer, std::size_t count, std::string& failure) override
    {
        for (;;) {
            const ssize_t n = ::read(fd, buffer, count);
            if (n >= 0) return n;
            if (errno == EINTR) continue;
            failure = describe(errno);
            return -1;
        }
    }

private:
    int fd;
    unsigned long long bytes;
};

} // namespace

std::unique_ptr<OpenedFile> openRegularFile(const std::string& nativeFile, ReadResult& result, std::string* reason)
{
    result = ReadResult::unreadable;
    struct stat info {};
    // A pipe or a device is never opened: opening some of them waits, or does things.
    if (::stat(nativeFile.c_str(), &info) != 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        say(reason, missing ? "there is no such file" : describe(errno));
        if (missing) result = ReadResult::missing;
        return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
        say(reason, notAFile(info.st_mode));
        return nullptr;
    }
    const int fd = ::open(nativeFile.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) result = ReadResult::missing;
        say(reason, errno == ENOENT ? "there is no such file" : describe(errno));
        return nullptr;
    }
    // The name may have been given to something else in between.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        say(reason, notAFile(info.st_mode));
        ::close(fd);
        return nullptr;
    }
    result = ReadResult::ok;
    return std::make_unique<OpenedDescriptor>(fd, static_cast<unsigned long long>(info.st_size));
}

std::string realFile(const std::string& nativeFile, std::string* reason)
{
    const uid_t me = ::geteuid();
    std::string path = nativeFile;
    bool followed = false;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        // A missing file is made where the name (or the last link) says; a folder that
        // cannot be looked into is reported by whatever is done with the file next.
        if (::lstat(path.c_str(), &info) != 0) return path;
        if (!S_ISLNK(info.st_mode)) {
            if (!followed || info.st_uid == me) return path;
            say(reason, "it is a link to a file of another user, which is not followed");
            return "";
        }
        if (info.st_uid != me) {
            say(reason, "it is a link another user made, which is not followed");
            return "";
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), &link[0], link.size());
        if (length < 0 || static_cast<std::size_t>(length) >= link.size()) {
            say(reason, "its link cannot be followed");
            return "";
        }
        link.resize(static_cast<std::size_t>(length));
        path = link[0] == '/' ? link : folderOf(path) + "/" + link;
        followed = true;
    }
    say(reason, describe(ELOOP));
    return "";
}

bool replaceFile(const std::string& nativeFile, const std::string& contents, std::string* reason)
{
    const Folder folder(folderOf(nativeFile));
    if (!folder.open(reason)) return false;
    const std::string name = nameOf(nativeFile);
    mode_t mode = 0666 & ~currentUmask();
    struct stat existing {};
    const bool exists = ::fstatat(folder.get(), name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists) {
        if (!S_ISREG(existing.st_mode)) {
            say(reason, notAFile(existing.st_mode));
            return false;
        }
        // The rename would go through even over a read-only file; a file its owner
        // made read-only stays as it is.
        if (!mayReplace(folder, name, existing, reason)) return false;
        mode = existing.st_mode & 07777;
    } else if (errno != ENOENT) {
        say(reason, describe(errno));
        return false;
    }

    std::string temporary;
    if (!writeTemporary(folder, name, contents, mode, exists ? &existing : nullptr, temporary, reason)) return false;
    if (::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        say(reason, describe(error));
        return false;
    }
    ::fsync(folder.get()); // the rename itself on the disk; the file is in place either way
#ifdef __EMSCRIPTEN__
    sdl::keepFiles();
#endif
    return true;
}

bool writeNewFile(const std::string& nativeFile, const std::string& contents, bool* existed, std::string* reason)
{
    if (existed) *existed = false;
    const Folder folder(folderOf(nativeFile));
    if (!folder.open(reason)) return false;
    const std::string name = nameOf(nativeFile);
    struct stat info {};
    if (::fstatat(folder.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (existed) *existed = true;
        say(reason, "something of that name is already there");
        return false;
    }
    std::string temporary;
    if (!writeTemporary(folder, name, contents, 0666 & ~currentUmask(), nullptr, temporary, reason)) return false;
    // Put in place whole, and never over anything that appeared in the meantime.
#ifdef RENAME_NOREPLACE
    int placed = ::renameat2(folder.get(), temporary.c_str(), folder.get(), name.c_str(), RENAME_NOREPLACE);
#else
    int placed = -1;
    errno = ENOSYS;
#endif
#ifdef __EMSCRIPTEN__
    // The page's file system has no hard links, and no other program shares it: nothing
    // can appear there between the check above and a plain rename.
    if (placed != 0 && (errno == EINVAL || errno == ENOSYS)) {
        placed = ::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str());
    }
#endif
    if (placed != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without that kind of rename: a hard link is just as careful.
        placed = ::linkat(folder.get(), temporary.c_str(), folder.get(), name.c_str(), 0);
        const int error = errno;
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        errno = error;
    }
    if (placed != 0) {
        const int error = errno;
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        if (existed) *existed = error == EEXIST;
        say(reason, error == EEXIST ? "something of that name is already there" : describe(error));
        return false;
    }
    ::fsync(folder.get());
#ifdef __EMSCRIPTEN__
    sdl::keepFiles();
#endif
    return true;
}

void removeLeftoverTemporaries(const std::string& nativeFile)
{
    const Folder folder(folderOf(nativeFile));
    if (!folder.open(nullptr)) return;
    const std::string prefix = temporaryPrefix(nameOf(nativeFile));
    DIR* listing = ::fdopendir(::dup(folder.get()));
    if (!listing) return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        // The random characters after the prefix, nothing else.
        if (name.size() == prefix.size() + TEMPORARY_SUFFIX && name.compare(0, prefix.size(), prefix) == 0) {
            leftovers.push_back(name);
        }
    }
    ::closedir(listing);
    for (const std::string& name : leftovers) {
        const int fd = ::openat(folder.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        // One that a live program still writes is locked by it.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(folder.get(), name.c_str(), 0);
        }
        ::close(fd);
    }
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

std::unique_ptr<FileLock> FileLock::tryAcquire(const std::string& nativeLockFile, Attempt& attempt, std::string* reason)
{
    attempt = Attempt::failed;
    const Folder folder(folderOf(nativeLockFile));
    if (!folder.open(reason)) return nullptr;
    const std::string name = nameOf(nativeLockFile);
    int fd = openLockFile(folder, name);
    if (fd < 0 && (errno == ELOOP || errno == EACCES) && replaceLockFile(folder, name)) fd = openLockFile(folder, name);
    if (fd < 0) {
        const int error = errno;
        struct stat there {};
        const std::string lockFile = "its lock file " + name;
        if (::fstatat(folder.get(), name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0) {
            say(reason, lockFile + " cannot be made (" + describe(error) + ")");
        } else if (S_ISLNK(there.st_mode)) {
            say(reason, lockFile + " is a link, which is not followed");
        } else if (error == EACCES && there.st_uid != ::geteuid()) {
            say(reason, lockFile + " belongs to another user and may not be opened");
        } else {
            say(reason, lockFile + " cannot be opened (" + describe(error) + ")");
        }
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        if (!replaceLockFile(folder, name)) {
            say(reason, "its lock file " + name + " is not a regular file");
            return nullptr;
        }
        attempt = Attempt::busy; // a plain one is there now
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK || error == EINTR) {
            attempt = Attempt::busy;
        } else {
            say(reason, describe(error));
        }
        return nullptr;
    }
    // A lock on a file that has just been replaced by a new one locks nobody out.
    struct stat now {};
    if (::fstatat(folder.get(), name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_dev != info.st_dev
        || now.st_ino != info.st_ino) {
        ::close(fd);
        attempt = Attempt::busy;
        return nullptr;
    }
    attempt = Attempt::taken;
    return std::unique_ptr<FileLock>(new FileLock(fd));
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
