/*
 * Loads a texture from a game path. readPicture must read and accept the file before its bytes
 * reach the native decoder, and the result reports the size that was actually made.
 */
#include <string>

#include "../../Files.h"
#include "../../PictureFile.h"
#include "D3DXInternal.h"

HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice9* device, const char* file, UINT width, UINT height, D3DCOLOR colorKey,
                                     D3DXIMAGE_INFO* info, std::unique_ptr<IDirect3DTexture9>& texture)
{
    texture.reset();
    if (!device || !file) return D3DERR_INVALIDCALL;
    // Read and checked by the game's own rules before D3DX decodes a byte of it.
    std::string bytes, problem;
    unsigned declaredWidth = 0, declaredHeight = 0;
    // Every refusal by readPicture becomes D3DXERR_INVALIDDATA; neither the problem text nor the
    // declared size is passed on.
    if (!platform::readPicture(platform::nativePath(file), bytes, declaredWidth, declaredHeight, problem)) {
        return D3DXERR_INVALIDDATA;
    }
    long hr = 0;
    unsigned madeWidth = 0, madeHeight = 0;
    void* made = platform::win32::createTexture(platform::win32::win32Device(device)->system(), bytes.data(), bytes.size(),
                                                width, height, colorKey, madeWidth, madeHeight, hr);
    if (!made) return FAILED(static_cast<HRESULT>(hr)) ? static_cast<HRESULT>(hr) : E_FAIL;
    // info and the texture both carry the size the native decoder made, not the width and height
    // asked for.
    if (info) *info = D3DXIMAGE_INFO{madeWidth, madeHeight};
    texture = std::make_unique<platform::win32::Win32Texture>(made, madeWidth, madeHeight);
    return S_OK;
}
