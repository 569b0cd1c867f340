/*
 * Checks that bytes are a PNG whose declared size fits the game's limits. checkPictureFile reads
 * only the header from disk for a quick check, while readPicture reads the whole file (up to
 * MAX_PICTURE_BYTES) and keeps it. Both end in checkPicture, which fills `problem` on failure and
 * leaves width and height untouched.
 */
#include "../PictureFile.h"

#include <cstdint>
#include <cstring>

#include "../Files.h"

namespace platform {

namespace {

constexpr std::size_t PNG_HEADER = 24; // signature, then the first chunk's length, type, width and height

std::uint32_t bigEndian(const unsigned char* p)
{
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16)
           | (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

} // namespace

bool checkPicture(const std::string& bytes, unsigned& width, unsigned& height, std::string& problem)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
    // Bytes 12 to 15 must name the IHDR chunk, and bytes 16 to 23 hold its width and height. Input
    // shorter than 24 bytes fails before any of these are read.
    if (bytes.size() < PNG_HEADER || std::memcmp(head, signature, sizeof signature) != 0
        || std::memcmp(head + 12, "IHDR", 4) != 0) {
        problem = "it is not a PNG picture";
        return false;
    }
    const std::uint32_t w = bigEndian(head + 16), h = bigEndian(head + 20);
    if (w == 0 || h == 0) {
        problem = "it declares a picture of no pixels";
        return false;
    }
    // The product is taken in 64 bits, so two large sides cannot wrap around and slip under the
    // pixel limit.
    if (w > MAX_PICTURE_SIDE || h > MAX_PICTURE_SIDE || static_cast<unsigned long long>(w) * h > MAX_PICTURE_PIXELS) {
        problem = "it declares " + std::to_string(w) + " x " + std::to_string(h)
                  + " pixels, more than any picture of the game needs";
        return false;
    }
    width = w;
    height = h;
    return true;
}

bool checkPictureFile(const std::string& nativeFile, unsigned& width, unsigned& height, std::string& problem)
{
    std::string head;
    if (readFileStart(nativeFile, head, PNG_HEADER, &problem) != ReadResult::ok) return false;
    return checkPicture(head, width, height, problem);
}

bool readPicture(const std::string& nativeFile, std::string& bytes, unsigned& width, unsigned& height, std::string& problem)
{
    if (readWholeFile(nativeFile, bytes, MAX_PICTURE_BYTES, &problem) != ReadResult::ok) return false;
    return checkPicture(bytes, width, height, problem);
}

} // namespace platform
