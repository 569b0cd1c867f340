#pragma once
// What each backend gives the game's one file reader (Files.h): a regular file opened
// for reading, never anything else. How much is read, and what is said when it cannot
// be, is decided once, in FileReading.cpp.

#include <cstddef>
#include <memory>
#include <string>

#include "../Files.h"

namespace platform {

class OpenedFile {
public:
    virtual ~OpenedFile() = default;
    // The size the system gives for it up front.
    virtual unsigned long long size() const = 0;
    // Up to `count` bytes into `buffer`: how many, 0 at its end, or -1 when the read
    // fails, with `failure` saying why.
    virtual long long read(char* buffer, std::size_t count, std::string& failure) = 0;
};

// Opens a regular file for reading without ever waiting on it: a pipe, a device or a
// folder is never opened. Null for them and for a file that cannot be opened, with
// `result` (missing or unreadable) and `reason`.
std::unique_ptr<OpenedFile> openRegularFile(const std::string& nativeFile, ReadResult& result, std::string* reason);

} // namespace platform
