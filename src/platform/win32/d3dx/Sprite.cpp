/*
 * Creates a sprite on the device's native system device. A null result that comes with a success
 * code becomes E_FAIL.
 */
#include "D3DXInternal.h"

HRESULT D3DXCreateSprite(IDirect3DDevice9* device, std::unique_ptr<ID3DXSprite>& sprite)
{
    sprite.reset();
    if (!device) return D3DERR_INVALIDCALL;
    long hr = 0;
    void* made = platform::win32::createSprite(platform::win32::win32Device(device)->system(), hr);
    if (!made) return FAILED(static_cast<HRESULT>(hr)) ? static_cast<HRESULT>(hr) : E_FAIL;
    sprite = std::make_unique<platform::win32::Win32Sprite>(made);
    return S_OK;
}
