#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <d3d9.h>
#include <d3dx9.h>

#include "NativeGraphics.h"

namespace platform::win32 {

namespace {

// Each program is built for one release of the runtime and loads that one itself:
// where it is missing the game can say so, rather than the system refusing to start
// it with a message of its own. Not part of Windows: it comes with the DirectX
// End-User Runtime.
#define GROCERUSH_WIDE(text) L##text
#define GROCERUSH_LIBRARY(version) GROCERUSH_WIDE("d3dx9_" #version ".dll")
#define GROCERUSH_D3DX_LIBRARY(version) GROCERUSH_LIBRARY(version)
const wchar_t* const libraryName = GROCERUSH_D3DX_LIBRARY(D3DX_SDK_VERSION);

struct D3DXLibrary {
    decltype(&D3DXCreateTextureFromFileInMemoryEx) createTexture = nullptr;
    decltype(&D3DXCreateSprite) createSprite = nullptr;
    decltype(&D3DXCreateFontW) createFont = nullptr;
};

template <typename Call>
void find(HMODULE module, const char* name, Call& call)
{
    call = reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

const D3DXLibrary& d3dx()
{
    static const D3DXLibrary library = [] {
        D3DXLibrary found;
        HMODULE module = LoadLibraryW(libraryName);
        if (!module) return found;
        find(module, "D3DXCreateTextureFromFileInMemoryEx", found.createTexture);
        find(module, "D3DXCreateSprite", found.createSprite);
        find(module, "D3DXCreateFontW", found.createFont);
        if (!found.createTexture || !found.createSprite || !found.createFont) found = {};
        return found;
    }();
    return library;
}

} // namespace

bool d3dxAvailable() { return d3dx().createSprite != nullptr; }

std::string d3dxLibraryName() { return narrow(libraryName); }

void* createTexture(void* device, const void* bytes, std::size_t size, unsigned width, unsigned height,
                    std::uint32_t colorKey, unsigned& madeWidth, unsigned& madeHeight, long& result)
{
    IDirect3DTexture9* texture = nullptr;
    D3DXIMAGE_INFO info{};
    result = D3DERR_NOTAVAILABLE;
    if (!d3dxAvailable()) return nullptr;
    result = d3dx().createTexture(static_cast<IDirect3DDevice9*>(device), bytes, static_cast<UINT>(size), width, height,
                                  1, 0, D3DFMT_UNKNOWN, D3DPOOL_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, colorKey, &info,
                                  nullptr, &texture);
    if (FAILED(result)) return nullptr;
    madeWidth = width ? width : info.Width;
    madeHeight = height ? height : info.Height;
    return texture;
}

void releaseTexture(void* texture)
{
    if (texture) static_cast<IDirect3DTexture9*>(texture)->Release();
}

namespace {

// A sprite batch and the filtering it draws with.
struct NativeSprite {
    ID3DXSprite* sprite = nullptr;
    IDirect3DDevice9* device = nullptr;
    // What Begin chose (linear, or anisotropic where the card has it), and whether the
    // nearest texel is taken instead for the sprites now being drawn.
    DWORD minFilter = D3DTEXF_LINEAR;
    DWORD magFilter = D3DTEXF_LINEAR;
    bool nearest = false;
};

ID3DXSprite* batch(void* sprite) { return static_cast<NativeSprite*>(sprite)->sprite; }

// Moved by whole pixels, neither scaled nor turned (mirrored at most): each pixel's
// centre falls on a texel's centre, where a filter has nothing to blend.
bool texelForPixel(const D3DXMATRIX& m)
{
    const auto whole = [](float v) { return v == static_cast<float>(static_cast<long>(v)); };
    return (m._11 == 1.0f || m._11 == -1.0f) && (m._22 == 1.0f || m._22 == -1.0f) && m._12 == 0.0f && m._21 == 0.0f
           && whole(m._41) && whole(m._42);
}

void setFilters(NativeSprite& s, DWORD minFilter, DWORD magFilter)
{
    s.device->SetSamplerState(0, D3DSAMP_MINFILTER, minFilter);
    s.device->SetSamplerState(0, D3DSAMP_MAGFILTER, magFilter);
}

} // namespace

void* createSprite(void* device, long& result)
{
    ID3DXSprite* sprite = nullptr;
    result = D3DERR_NOTAVAILABLE;
    if (!d3dxAvailable()) return nullptr;
    result = d3dx().createSprite(static_cast<IDirect3DDevice9*>(device), &sprite);
    if (FAILED(result)) return nullptr;
    return new NativeSprite{sprite, static_cast<IDirect3DDevice9*>(device)};
}

void releaseSprite(void* sprite)
{
    if (!sprite) return;
    batch(sprite)->Release();
    delete static_cast<NativeSprite*>(sprite);
}

long spriteBegin(void* sprite, std::uint32_t flags)
{
    auto& s = *static_cast<NativeSprite*>(sprite);
    const HRESULT result = s.sprite->Begin(flags);
    if (SUCCEEDED(result)) {
        s.device->GetSamplerState(0, D3DSAMP_MINFILTER, &s.minFilter);
        s.device->GetSamplerState(0, D3DSAMP_MAGFILTER, &s.magFilter);
        s.nearest = false;
    }
    return result;
}

// End puts back the device's own states, filters included.
long spriteEnd(void* sprite) { return batch(sprite)->End(); }

long spriteSetTransform(void* sprite, const float matrix[16])
{
    auto& s = *static_cast<NativeSprite*>(sprite);
    D3DXMATRIX m(matrix);
    // Where a pixel takes exactly one texel, the nearest texel draws the very picture a
    // filter would, also where the system misplaces texel centres: Wine's Direct3D takes
    // them half a row low, which blended the transparent edge of the studio logo's
    // puddle into a dark line across the screen. Point sampling is the cheapest too.
    const bool nearest = texelForPixel(m);
    if (nearest != s.nearest) {
        // The sprites already queued draw with the filter they were given.
        s.sprite->Flush();
        if (nearest) setFilters(s, D3DTEXF_POINT, D3DTEXF_POINT);
        else setFilters(s, s.minFilter, s.magFilter);
        s.nearest = nearest;
    }
    return s.sprite->SetTransform(&m);
}

long spriteDraw(void* sprite, void* texture, const long* sourceRect, std::uint32_t color)
{
    RECT source{};
    if (sourceRect) source = RECT{sourceRect[0], sourceRect[1], sourceRect[2], sourceRect[3]};
    return batch(sprite)->Draw(static_cast<IDirect3DTexture9*>(texture), sourceRect ? &source : nullptr, nullptr, nullptr,
                               color);
}

long spriteLost(void* sprite) { return batch(sprite)->OnLostDevice(); }
long spriteReset(void* sprite) { return batch(sprite)->OnResetDevice(); }

void* createFont(void* device, int height, unsigned width, unsigned weight, unsigned mipLevels, bool italic,
                 std::uint32_t charSet, std::uint32_t outputPrecision, std::uint32_t quality, std::uint32_t pitchAndFamily,
                 const char* faceName, long& result)
{
    ID3DXFont* font = nullptr;
    result = D3DERR_NOTAVAILABLE;
    if (!d3dxAvailable()) return nullptr;
    result = d3dx().createFont(static_cast<IDirect3DDevice9*>(device), height, width, weight, mipLevels,
                               italic ? TRUE : FALSE, charSet, outputPrecision, quality, pitchAndFamily,
                               wide(faceName ? faceName : "").c_str(), &font);
    return SUCCEEDED(result) ? font : nullptr;
}

void releaseFont(void* font)
{
    if (font) static_cast<ID3DXFont*>(font)->Release();
}

int fontDrawText(void* font, void* sprite, const char* text, int count, long rect[4], std::uint32_t format,
                 std::uint32_t color)
{
    RECT r{rect[0], rect[1], rect[2], rect[3]};
    const int height =
        static_cast<ID3DXFont*>(font)->DrawTextA(sprite ? batch(sprite) : nullptr, text, count, &r, format, color);
    rect[0] = r.left;
    rect[1] = r.top;
    rect[2] = r.right;
    rect[3] = r.bottom;
    return height;
}

long fontLost(void* font) { return static_cast<ID3DXFont*>(font)->OnLostDevice(); }
long fontReset(void* font) { return static_cast<ID3DXFont*>(font)->OnResetDevice(); }

std::string fontFaceName(void* font)
{
    HDC context = static_cast<ID3DXFont*>(font)->GetDC();
    char face[LF_FACESIZE] = {};
    if (context && GetTextFaceA(context, sizeof face, face) > 0) return face;
    D3DXFONT_DESCA description{};
    static_cast<ID3DXFont*>(font)->GetDescA(&description);
    return description.FaceName;
}

} // namespace platform::win32
