// The file services of the Windows backend on a real Windows file system (run under
// Wine by wine-test.sh): each check prints what went wrong, and the program exits
// with the number of failed checks. Usage: files-check WORK_FOLDER
// (mingw-w64 has no GoogleTest in Debian, so the checks are plain.)

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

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
        std::string listing;
        FILE* pipe = _popen(("dir /b \"" + work + "\"").c_str(), "r");
        int entries = 0;
        char line[512];
        while (pipe && std::fgets(line, sizeof line, pipe)) {
            ++entries;
            listing += line;
        }
        if (pipe) _pclose(pipe);
        check(files == 5 && entries == 6, "replaceFile leaves no temporary file", listing); // the 5 files and "a"
    }

    // The lock: taken, given back, taken again.
    {
        auto lock = platform::FileLock::acquire(work + "scores.lock");
        check(lock != nullptr, "FileLock acquire");
    }
    check(platform::FileLock::acquire(work + "scores.lock") != nullptr, "FileLock acquire after release");
    check(platform::FileLock::acquire(work + "none\\scores.lock") == nullptr, "FileLock in a missing folder");

    // Where the program is, and the user's own folder.
    const std::string program = platform::programFolder();
    check(endsWith(program, "\\") && std::ifstream(program + "files-check.exe").good(), "programFolder", program);
    const std::string user = platform::userDataFolder();
    const char* appData = std::getenv("APPDATA");
    check(endsWith(user, "\\grocerush\\") && appData && user.rfind(appData, 0) == 0, "userDataFolder", user);
    check(platform::makeDirectories(user), "userDataFolder exists");

    std::printf("%s\n", failures ? "file checks failed" : "file checks passed");
    return failures;
}
