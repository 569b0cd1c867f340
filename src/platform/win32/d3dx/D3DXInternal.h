/*
 * Wraps native texture and sprite handles in the D3DX interfaces the game uses. Each wrapper owns
 * its handle and releases it when destroyed. Sprite drawing and the font code reach a texture's or
 * sprite's handle through the public native member.
 */
#pragma once
// Pieces of the utility library that its sprite, texture and font parts share.

#include "../../D3DX.h"
#include "../Win32Device.h"

namespace platform::win32 {

class Win32Texture final : public IDirect3DTexture9 {
public:
    // The width and height are the sizes createTexture reported making, not the sizes that were
    // requested.
    Win32Texture(void* texture, UINT width, UINT height) : native(texture), w(width), h(height) {}
    ~Win32Texture() override { releaseTexture(native); }
    UINT Width() const override { return w; }
    UINT Height() const override { return h; }
    void* native;

private:
    UINT w, h;
};

class Win32Sprite final : public ID3DXSprite {
public:
    explicit Win32Sprite(void* sprite) : native(sprite) {}
    ~Win32Sprite() override { releaseSprite(native); }
    HRESULT Begin(DWORD flags) override { return static_cast<HRESULT>(spriteBegin(native, flags)); }
    HRESULT End() override { return static_cast<HRESULT>(spriteEnd(native)); }
    HRESULT SetTransform(const D3DXMATRIX* transform) override
    {
        if (!transform) return D3DERR_INVALIDCALL;
        // Hands the native call the start of the matrix's contiguous 4x4 float array.
        return static_cast<HRESULT>(spriteSetTransform(native, &transform->m[0][0]));
    }
    HRESULT Draw(IDirect3DTexture9* texture, const RECT* source, D3DCOLOR color) override
    {
        if (!texture) return D3DERR_INVALIDCALL;
        // A null source means the whole texture; the zeroed array is then built but not passed.
        const long rect[4] = {source ? source->left : 0, source ? source->top : 0, source ? source->right : 0,
                              source ? source->bottom : 0};
        return static_cast<HRESULT>(
            spriteDraw(native, static_cast<Win32Texture*>(texture)->native, source ? rect : nullptr, color));
    }
    HRESULT OnLostDevice() override { return static_cast<HRESULT>(spriteLost(native)); }
    HRESULT OnResetDevice() override { return static_cast<HRESULT>(spriteReset(native)); }
    void* native;
};

} // namespace platform::win32
