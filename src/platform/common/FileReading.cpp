#include "FileReading.h"

#include <algorithm>

namespace platform {

namespace {

std::string sizeText(std::size_t bytes)
{
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    return std::to_string(bytes) + " bytes";
}

// Reads on to the end of the file, or, with `upToLimit`, until `limit` bytes are read.
// Without it, a file that holds more than `limit` bytes (it may grow while it is read)
// is a failure. Empty when all went well, else why not.
std::string readUpTo(OpenedFile& file, std::string& contents, std::size_t limit, bool upToLimit)
{
    char buffer[65536];
    for (;;) {
        const std::size_t room = limit - contents.size();
        if (upToLimit && room == 0) return "";
        std::string failure;
        const long long n = file.read(buffer, upToLimit ? std::min(room, sizeof buffer) : sizeof buffer, failure);
        if (n < 0) return failure;
        if (n == 0) return "";
        if (static_cast<unsigned long long>(n) > room) return "it is larger than " + sizeText(limit);
        contents.append(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace

ReadResult readWholeFile(const std::string& nativeFile, std::string& contents, std::size_t limit, std::string* reason)
{
    contents.clear();
    ReadResult result = ReadResult::unreadable;
    const auto file = openRegularFile(nativeFile, result, reason);
    if (!file) return result;
    std::string failure;
    if (file->size() > limit) {
        failure = "it is larger than " + sizeText(limit);
    } else {
        // The size known up front spares the 11 MB wave bank a string of regrowths.
        contents.reserve(static_cast<std::size_t>(file->size()));
        failure = readUpTo(*file, contents, limit, false);
    }
    if (failure.empty()) return ReadResult::ok;
    contents.clear();
    if (reason) *reason = failure;
    return ReadResult::unreadable;
}

ReadResult readFileStart(const std::string& nativeFile, std::string& start, std::size_t count, std::string* reason)
{
    start.clear();
    ReadResult result = ReadResult::unreadable;
    const auto file = openRegularFile(nativeFile, result, reason);
    if (!file) return result;
    const std::string failure = readUpTo(*file, start, count, true);
    if (failure.empty()) return ReadResult::ok;
    start.clear();
    if (reason) *reason = failure;
    return ReadResult::unreadable;
}

} // namespace platform
