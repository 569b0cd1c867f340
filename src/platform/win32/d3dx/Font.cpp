/*
 * Creates game fonts on the native device. Each face the game names is mapped to a shipped font
 * when one is installed; otherwise the name goes to the system to match. The fonts beside the
 * program are registered once, on the first face lookup. resolveFont reports the chosen family,
 * plus the style and file when a shipped face is used. D3DXCreateFontA then replaces the family
 * with the name the created font really has.
 */
#include <cstring>
#include <string>

#include "../../Files.h"
#include "../../common/FontFaces.h"
#include "D3DXInternal.h"

namespace platform::win32 {

namespace {

// The fonts shipped with the game live beside the program; a copy being developed
// also finds them beside its build.
void registerShippedFonts()
{
    // done is set before the folder is checked, so registration is tried at most once per run,
    // even when no program folder is found.
    static bool done = false;
    if (done) return;
    done = true;
    const std::string program = platform::programFolder();
    if (!program.empty()) registerPrivateFonts(program + "fonts\\");
}

// The face to hand the system for one the game names.
std::string systemFace(const char* faceName)
{
    registerShippedFonts();
    const common::FaceMapping* mapping = common::faceMapping(faceName);
    // An unmapped name goes to the system unchanged, and a null name goes as an empty string.
    if (!mapping) return faceName ? faceName : "";
    // The first installed face in the mapping's order wins; null entries are skipped.
    for (const char* face : mapping->faces) {
        if (face && fontFaceInstalled(face)) return face;
    }
    // Not shipped here: the system's own font of that name, or its substitute.
    return faceName;
}

class Win32Font final : public ID3DXFont {
public:
    Win32Font(void* font, FontMatch m) : native(font), match(std::move(m)) {}
    ~Win32Font() override { releaseFont(native); }

    int DrawTextA(ID3DXSprite* sprite, const char* text, int count, RECT* rect, DWORD format, D3DCOLOR color) override
    {
        // Missing text or rect draws nothing and reports a height of 0.
        if (!text || !rect) return 0;
        // The rect is copied for the native call and written back only for DT_CALCRECT, so drawing
        // never changes the caller's rect.
        long r[4] = {rect->left, rect->top, rect->right, rect->bottom};
        void* nativeSprite = sprite ? static_cast<Win32Sprite*>(sprite)->native : nullptr;
        const int height = fontDrawText(native, nativeSprite, text, count, r, format, color);
        if (format & DT_CALCRECT) *rect = RECT{static_cast<LONG>(r[0]), static_cast<LONG>(r[1]), static_cast<LONG>(r[2]),
                                               static_cast<LONG>(r[3])};
        return height;
    }
    HRESULT OnLostDevice() override { return static_cast<HRESULT>(fontLost(native)); }
    HRESULT OnResetDevice() override { return static_cast<HRESULT>(fontReset(native)); }
    FontMatch Match() const override { return match; }

private:
    void* native;
    FontMatch match;
};

} // namespace

} // namespace platform::win32

platform::FontMatch platform::resolveFont(const char* faceName, bool, bool)
{
    const std::string face = win32::systemFace(faceName);
    const common::FaceMapping* mapping = common::faceMapping(faceName);
    FontMatch match;
    match.family = face;
    // Style and file are reported only when a shipped face replaced the name. If none of a
    // mapping's faces is installed, the family is faceName itself and both stay empty.
    if (mapping && face != (faceName ? faceName : "")) {
        match.style = mapping->style;
        match.file = platform::programFolder() + "fonts\\" + mapping->file;
    }
    return match;
}

HRESULT D3DXCreateFontA(IDirect3DDevice9* device, int height, UINT width, UINT weight, UINT mipLevels, bool italic,
                        DWORD charSet, DWORD outputPrecision, DWORD quality, DWORD pitchAndFamily, const char* faceName,
                        std::unique_ptr<ID3DXFont>& font)
{
    font.reset();
    if (!device || height <= 0) return D3DERR_INVALIDCALL;
    // Bold means weight 600 or more, but resolveFont ignores both the bold and italic flags.
    platform::FontMatch match = platform::resolveFont(faceName, weight >= 600, italic);
    long hr = 0;
    void* made = platform::win32::createFont(platform::win32::win32Device(device)->system(), height, width, weight,
                                             mipLevels, italic, charSet, outputPrecision, quality, pitchAndFamily,
                                             match.family.c_str(), hr);
    if (!made) return FAILED(static_cast<HRESULT>(hr)) ? static_cast<HRESULT>(hr) : E_FAIL;
    // The reported family is whatever face the system actually gave the created font.
    match.family = platform::win32::fontFaceName(made);
    font = std::make_unique<platform::win32::Win32Font>(made, match);
    return S_OK;
}
