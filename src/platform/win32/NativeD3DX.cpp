/*
 * Gives D3DX textures, sprites and fonts to callers as untyped pointers, so that only this file
 * needs the Direct3D headers, and casts each one back to its interface here. Functions that create
 * something report the HRESULT through result and return null on failure, and the release
 * functions accept null. The lost and reset pairs pass on the device-loss calls that sprites and
 * fonts need around a device reset. Text drawing hands a font and a sprite to D3DX and copies the
 * rectangle it produced back to the caller.
 */
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <d3d9.h>
#include <d3dx9.h>

#include "NativeGraphics.h"

namespace platform::win32 {

// Loads an image from memory as a single mip level in the default pool; D3DX makes pixels of
// colorKey transparent, and a key of zero keys nothing.
void* createTexture(void* device, const void* bytes, std::size_t size, unsigned width, unsigned height,
                    std::uint32_t colorKey, unsigned& madeWidth, unsigned& madeHeight, long& result)
{
    IDirect3DTexture9* texture = nullptr;
    D3DXIMAGE_INFO info{};
    result = D3DXCreateTextureFromFileInMemoryEx(static_cast<IDirect3DDevice9*>(device), bytes, static_cast<UINT>(size),
                                                 width, height, 1, 0, D3DFMT_UNKNOWN, D3DPOOL_DEFAULT, D3DX_DEFAULT,
                                                 D3DX_DEFAULT, colorKey, &info, nullptr, &texture);
    if (FAILED(result)) return nullptr;
    // A requested size is reported as asked, while zero falls back to the source image's size from
    // info; width 0 on a 64-pixel-wide file reports 64.
    madeWidth = width ? width : info.Width;
    madeHeight = height ? height : info.Height;
    return texture;
}

void releaseTexture(void* texture)
{
    if (texture) static_cast<IDirect3DTexture9*>(texture)->Release();
}

void* createSprite(void* device, long& result)
{
    ID3DXSprite* sprite = nullptr;
    result = D3DXCreateSprite(static_cast<IDirect3DDevice9*>(device), &sprite);
    return SUCCEEDED(result) ? sprite : nullptr;
}

void releaseSprite(void* sprite)
{
    if (sprite) static_cast<ID3DXSprite*>(sprite)->Release();
}

// Begin and End bracket a batch of Draw calls, and their HRESULT is returned unchanged.
long spriteBegin(void* sprite, std::uint32_t flags) { return static_cast<ID3DXSprite*>(sprite)->Begin(flags); }
long spriteEnd(void* sprite) { return static_cast<ID3DXSprite*>(sprite)->End(); }

long spriteSetTransform(void* sprite, const float matrix[16])
{
    // The 16 floats are copied into a 4x4 D3DX matrix in order, row by row.
    D3DXMATRIX m(matrix);
    return static_cast<ID3DXSprite*>(sprite)->SetTransform(&m);
}

long spriteDraw(void* sprite, void* texture, const long* sourceRect, std::uint32_t color)
{
    RECT source{};
    // The array is left, top, right, bottom; a null sourceRect draws the whole texture.
    if (sourceRect) source = RECT{sourceRect[0], sourceRect[1], sourceRect[2], sourceRect[3]};
    return static_cast<ID3DXSprite*>(sprite)->Draw(static_cast<IDirect3DTexture9*>(texture),
                                                   sourceRect ? &source : nullptr, nullptr, nullptr, color);
}

// These pass the device-loss calls through, so the sprite frees and remakes its own resources
// around a device reset.
long spriteLost(void* sprite) { return static_cast<ID3DXSprite*>(sprite)->OnLostDevice(); }
long spriteReset(void* sprite) { return static_cast<ID3DXSprite*>(sprite)->OnResetDevice(); }

void* createFont(void* device, int height, unsigned width, unsigned weight, unsigned mipLevels, bool italic,
                 std::uint32_t charSet, std::uint32_t outputPrecision, std::uint32_t quality, std::uint32_t pitchAndFamily,
                 const char* faceName, long& result)
{
    ID3DXFont* font = nullptr;
    result = D3DXCreateFontA(static_cast<IDirect3DDevice9*>(device), height, width, weight, mipLevels, italic ? TRUE : FALSE,
                             charSet, outputPrecision, quality, pitchAndFamily, faceName, &font);
    return SUCCEEDED(result) ? font : nullptr;
}

void releaseFont(void* font)
{
    if (font) static_cast<ID3DXFont*>(font)->Release();
}

int fontDrawText(void* font, void* sprite, const char* text, int count, long rect[4], std::uint32_t format,
                 std::uint32_t color)
{
    // The rectangle goes in and out, so a measuring format hands back the area the text needs.
    RECT r{rect[0], rect[1], rect[2], rect[3]};
    const int height =
        static_cast<ID3DXFont*>(font)->DrawTextA(static_cast<ID3DXSprite*>(sprite), text, count, &r, format, color);
    rect[0] = r.left;
    rect[1] = r.top;
    rect[2] = r.right;
    rect[3] = r.bottom;
    return height;
}

long fontLost(void* font) { return static_cast<ID3DXFont*>(font)->OnLostDevice(); }
long fontReset(void* font) { return static_cast<ID3DXFont*>(font)->OnResetDevice(); }

// Asks the font's device context which face was really selected, since that can differ from the
// one requested; without a context, or when that call fails, the requested name from the
// description is used.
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
