#pragma once
// The rules every picture file of the game passes before it is decoded: a PNG, read
// through the game's one file reader, no larger than the game's own largest picture
// needs. Its header says its size, so that a file declaring a huge picture is refused
// before decoding would ask for gigabytes and stall the game.

#include <cstddef>
#include <string>

namespace platform {

// The widest picture the game has is 6144 pixels (the title menu's strip), the largest
// about 8.4 million pixels; these leave room for larger art without letting a picture
// take more than 64 MB once decoded.
constexpr unsigned MAX_PICTURE_SIDE = 8192;
constexpr unsigned long long MAX_PICTURE_PIXELS = 4096ull * 4096ull;
constexpr std::size_t MAX_PICTURE_BYTES = 64u << 20;

// The size a PNG's bytes declare, when they are a PNG within the limits above; else
// false, with what is wrong in `problem`. Only the first 24 bytes are looked at.
bool checkPicture(const std::string& bytes, unsigned& width, unsigned& height, std::string& problem);
// The same for a file, read no further than its header.
bool checkPictureFile(const std::string& nativeFile, unsigned& width, unsigned& height, std::string& problem);
// The whole file, checked, ready to decode.
bool readPicture(const std::string& nativeFile, std::string& bytes, unsigned& width, unsigned& height, std::string& problem);

} // namespace platform
