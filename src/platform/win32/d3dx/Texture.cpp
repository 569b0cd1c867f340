#include "../../Files.h"
#include "D3DXInternal.h"

HRESULT D3DXGetImageInfoFromFileA(const char* file, D3DXIMAGE_INFO* info)
{
    if (!file || !info) return D3DERR_INVALIDCALL;
    unsigned width = 0, height = 0;
    const HRESULT hr = static_cast<HRESULT>(platform::win32::imageInfo(platform::nativePath(file).c_str(), width, height));
    if (SUCCEEDED(hr)) *info = D3DXIMAGE_INFO{width, height};
    return hr;
}

HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice9* device, const char* file, UINT width, UINT height, D3DCOLOR colorKey,
                                     D3DXIMAGE_INFO* info, std::unique_ptr<IDirect3DTexture9>& texture)
{
    texture.reset();
    if (!device || !file) return D3DERR_INVALIDCALL;
    long hr = 0;
    unsigned madeWidth = 0, madeHeight = 0;
    void* made = platform::win32::createTexture(platform::win32::win32Device(device)->system(),
                                                platform::nativePath(file).c_str(), width, height, colorKey, madeWidth,
                                                madeHeight, hr);
    if (!made) return FAILED(static_cast<HRESULT>(hr)) ? static_cast<HRESULT>(hr) : E_FAIL;
    if (info) *info = D3DXIMAGE_INFO{madeWidth, madeHeight};
    texture = std::make_unique<platform::win32::Win32Texture>(made, madeWidth, madeHeight);
    return S_OK;
}
