// The file services of the Windows backend on a real Windows file system (run under
// Wine by wine-test.sh): each check prints what went wrong, and the program exits
// with the number of failed checks. Usage: files-check WORK_FOLDER
// (mingw-w64 has no GoogleTest in Debian, so the checks are plain.)

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/DataFolder.h"
#include "platform/Files.h"

namespace {

int failures = 0;

void check(bool ok, const char* what, const std::string& detail = {})
{
    if (ok) return;
    ++failures;
    std::printf("FAILED: %s %s\n", what, detail.c_str());
}

void write(const std::string& file, const std::string& contents)
{
    std::ofstream out(file, std::ios::binary);
    out << contents;
}

std::string read(const std::string& file)
{
    std::string contents;
    platform::readWholeFile(file, contents);
    return contents;
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: files-check WORK_FOLDER\n");
        return 2;
    }
    const std::string work = platform::nativePath(argv[1]) + "\\";

    check(platform::nativePath("resources\\images/hud.png") == "resources\\images\\hud.png", "nativePath",
          platform::nativePath("resources\\images/hud.png"));

    // Folders, nested and existing alike.
    check(platform::makeDirectories(work + "a\\b\\c"), "makeDirectories nested");
    check(platform::makeDirectories(work + "a\\b\\c"), "makeDirectories again");
    write(work + "plain.txt", "x");
    check(!platform::makeDirectories(work + "plain.txt\\d"), "makeDirectories under a file");

    // Mapped files: the whole file; nothing for an empty one, a folder or a missing one.
    write(work + "bank.bin", std::string("\x01\x02\x03\x04wave", 8));
    {
        auto mapped = platform::MappedFile::open(work + "bank.bin");
        check(mapped && mapped->size() == 8 && mapped->data()[3] == 4 && mapped->data()[4] == 'w', "MappedFile contents");
    }
    write(work + "empty.bin", "");
    check(!platform::MappedFile::open(work + "empty.bin"), "MappedFile of an empty file");
    check(!platform::MappedFile::open(work + "a"), "MappedFile of a folder");
    check(!platform::MappedFile::open(work + "missing.bin"), "MappedFile of a missing file");

    // Whole reads: only regular files, never a device that could block.
    std::string contents;
    write(work + "scores.txt", "500\r\n400\r\n");
    check(platform::readWholeFile(work + "scores.txt", contents) == platform::ReadResult::ok && contents == "500\r\n400\r\n",
          "readWholeFile of a file", contents);
    check(platform::readWholeFile(work + "nothing.txt", contents) == platform::ReadResult::missing && contents.empty(),
          "readWholeFile of a missing file");
    check(platform::readWholeFile(work + "none\\nothing.txt", contents) == platform::ReadResult::missing,
          "readWholeFile in a missing folder");
    check(platform::readWholeFile(work + "a", contents) == platform::ReadResult::unreadable, "readWholeFile of a folder");
    check(platform::readWholeFile("CON", contents) == platform::ReadResult::unreadable, "readWholeFile of the console");
    check(platform::readWholeFile("NUL", contents) == platform::ReadResult::unreadable, "readWholeFile of NUL");

    // Replacing: the new contents in one step, nothing left beside the file.
    check(platform::replaceFile(work + "scores.txt", "1\r\n2\r\n3\r\n"), "replaceFile");
    check(read(work + "scores.txt") == "1\r\n2\r\n3\r\n", "replaceFile contents", read(work + "scores.txt"));
    check(platform::replaceFile(work + "new.txt", "made"), "replaceFile of a new file");
    check(read(work + "new.txt") == "made", "replaceFile of a new file, contents");
    check(!platform::replaceFile(work + "none\\new.txt", "made"), "replaceFile in a missing folder");
    {
        // Only the files this check made: no temporary file stays behind.
        int files = 0;
        for (const char* name : {"plain.txt", "bank.bin", "empty.bin", "scores.txt", "new.txt"}) {
            files += std::ifstream(work + name).good() ? 1 : 0;
        }
        // Hidden files too: the temporaries are hidden while they are written.
        std::string listing;
        int entries = 0;
        for (const auto& entry : std::filesystem::directory_iterator(work)) {
            ++entries;
            listing += entry.path().filename().string() + " ";
        }
        check(files == 5 && entries == 6, "replaceFile leaves no temporary file", listing); // the 5 files and "a"
    }
    {
        // What may not be written stays as it is, and the failure says why.
        std::string why;
        check(!platform::replaceFile(work + "a", "x", &why) && !why.empty(), "replaceFile of a folder", why);
        write(work + "locked.txt", "old");
        std::filesystem::permissions(work + "locked.txt", std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        why.clear();
        check(!platform::replaceFile(work + "locked.txt", "new", &why) && !why.empty(), "replaceFile of a read-only file",
              why);
        check(read(work + "locked.txt") == "old", "replaceFile keeps a read-only file", read(work + "locked.txt"));
        std::filesystem::permissions(work + "locked.txt", std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        std::filesystem::remove(work + "locked.txt");
        why.clear();
        check(!platform::replaceFile(work + "none\\new.txt", "made", &why) && !why.empty(),
              "replaceFile in a missing folder says why");
    }

    // Bounded reads: up to the limit, never past it.
    check(platform::readWholeFile(work + "scores.txt", contents, 9) == platform::ReadResult::ok && contents.size() == 9,
          "readWholeFile at its limit");
    check(platform::readWholeFile(work + "scores.txt", contents, 8) == platform::ReadResult::unreadable && contents.empty(),
          "readWholeFile over its limit");

    // Leftovers of a killed writer go; names that only look alike stay.
    {
        const std::string leftover = work + ".scores.txt.new-Ab3xYz";
        const std::string longer = work + ".scores.txt.new-Ab3xYz7";
        const std::string otherFile = work + ".new.txt.new-Ab3xYz";
        for (const std::string& name : {leftover, longer, otherFile}) write(name, "half");
        platform::removeLeftoverTemporaries(work + "scores.txt");
        check(!std::filesystem::exists(leftover), "removeLeftoverTemporaries removes a leftover");
        check(std::filesystem::exists(longer) && std::filesystem::exists(otherFile),
              "removeLeftoverTemporaries keeps other files");
        check(read(work + "scores.txt") == "1\r\n2\r\n3\r\n", "removeLeftoverTemporaries keeps the file");
        std::filesystem::remove(longer);
        std::filesystem::remove(otherFile);
        check(platform::replaceFile(work + "scores.txt", "4\r\n"), "replaceFile after the clean-up");
    }

    // File facts: kind, size, time, and a new identity for a file renamed into place.
    {
        using platform::FileInfo;
        const FileInfo missing = platform::fileInfo(work + "nothing.txt");
        check(missing.kind == FileInfo::missing, "fileInfo of a missing file");
        check(platform::fileInfo(work + "a").kind == FileInfo::folder, "fileInfo of a folder");
        const FileInfo before = platform::fileInfo(work + "scores.txt");
        check(before.kind == FileInfo::regular && before.size == 3 && before.identity != 0, "fileInfo of a file");
        // After 2020 and before 2100, in nanoseconds since 1970.
        check(before.modifiedNanoseconds > 1577836800LL * 1000000000LL
                  && before.modifiedNanoseconds < 4102444800LL * 1000000000LL,
              "fileInfo time", std::to_string(before.modifiedNanoseconds));
        check(platform::fileInfo(work + "scores.txt") == before, "fileInfo of an unchanged file");
        check(platform::replaceFile(work + "scores.txt", "5\r\n"), "replaceFile for fileInfo");
        const FileInfo after = platform::fileInfo(work + "scores.txt");
        check(after.kind == FileInfo::regular && after.size == 3 && after.identity != before.identity,
              "fileInfo of a replaced file of the same size");
    }

    // The data folder: the game's data by its relative names under the folder chosen.
    platform::useDataFolder(work + "a");
    check(platform::nativePath("resources\\images/hud.png") == work + "a\\resources\\images\\hud.png",
          "nativePath under the data folder", platform::nativePath("resources\\images/hud.png"));
    check(platform::nativePath("scores.txt") == "scores.txt", "nativePath of other files", platform::nativePath("scores.txt"));
    platform::useDataFolder("");

    // The lock: taken, given back, taken again; held elsewhere, busy; never on a folder.
    {
        using Attempt = platform::FileLock::Attempt;
        Attempt attempt = Attempt::failed;
        auto lock = platform::FileLock::tryAcquire(work + "scores.lock", attempt);
        check(lock != nullptr && attempt == Attempt::taken, "FileLock taken");
        auto again = platform::FileLock::tryAcquire(work + "scores.lock", attempt);
        check(again == nullptr && attempt == Attempt::busy, "FileLock held by another is busy");
        lock.reset();
        check(platform::FileLock::tryAcquire(work + "scores.lock", attempt) != nullptr, "FileLock taken after release");
        std::string why;
        check(platform::FileLock::tryAcquire(work + "none\\scores.lock", attempt, &why) == nullptr
                  && attempt == Attempt::failed && !why.empty(),
              "FileLock in a missing folder", why);
        why.clear();
        check(platform::FileLock::tryAcquire(work + "a", attempt, &why) == nullptr && attempt == Attempt::failed
                  && !why.empty(),
              "FileLock on a folder", why);
    }

    // A new file is made whole, never over one that is there; the reader says why it cannot read.
    {
        bool existed = false;
        std::string why;
        check(platform::writeNewFile(work + "fresh.txt", "first", &existed) && !existed, "writeNewFile makes a file");
        check(!platform::writeNewFile(work + "fresh.txt", "second", &existed, &why) && existed,
              "writeNewFile never writes over a file", why);
        check(platform::readWholeFile(work + "fresh.txt", contents) == platform::ReadResult::ok && contents == "first",
              "writeNewFile left the first file", contents);
        check(platform::readWholeFile(work + "a", contents, 100, &why) == platform::ReadResult::unreadable
                  && why == "it is a folder, not a file",
              "readWholeFile says a folder is no file", why);
        check(platform::readFileStart(work + "scores.txt", contents, 2) == platform::ReadResult::ok && contents == "5\r",
              "readFileStart", contents);
    }

    // Where the program is, and the user's own folder.
    const std::string program = platform::programFolder();
    check(endsWith(program, "\\") && std::ifstream(program + "files-check.exe").good(), "programFolder", program);
    std::string user = platform::userDataFolder();
    const char* appData = std::getenv("APPDATA");
    check(endsWith(user, "\\grocerush\\") && appData && user.rfind(appData, 0) == 0, "userDataFolder", user);
    check(platform::userConfigFolder() == user, "userConfigFolder", platform::userConfigFolder());
    // Asking where the files go makes nothing: only a save makes the folder.
    std::error_code error;
    std::filesystem::remove(user, error); // only when empty
    if (!std::filesystem::exists(user)) {
        user = platform::userDataFolder();
        platform::userConfigFolder();
        check(!std::filesystem::exists(user), "userDataFolder makes no folder", user);
    }
    check(platform::makeDirectories(user), "userDataFolder exists");

    std::printf("%s\n", failures ? "file checks failed" : "file checks passed");
    return failures;
}
