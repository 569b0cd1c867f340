#pragma once
// The faces the game asks for by name, each drawn with a free font from Debian's
// packages (resources/fonts/fonts.conf says the same to fontconfig on Linux). The
// builds that carry these fonts themselves (Windows, the browser) find them here.

namespace platform::common {

struct FaceMapping {
    const char* gameFace;
    // A font's file may name its family in more than one way; the first is its own.
    const char* faces[2];
    const char* file;
    const char* boldFile; // null: the face has no bold cut
    const char* style;    // the style of `file`
};

// The mapping for a face the game names (case does not matter), or null.
const FaceMapping* faceMapping(const char* gameFace);

} // namespace platform::common
