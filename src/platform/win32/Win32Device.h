/*
 * Declares the Direct3D 9 device the game draws with. It holds a native device handle together
 * with its window and present parameters. The utility library's font, sprite and texture creation
 * reach the underlying device through system().
 */
#pragma once
// The Direct3D device behind IDirect3DDevice9, shared with the utility library
// (sprites, textures, fonts) that draws on it.

#include <vector>

#include "../Direct3D.h"
#include "NativeGraphics.h"
#include "Win32System.h"

namespace platform::win32 {

class Win32Device final : public IDirect3DDevice9 {
public:
    Win32Device(HWND window, NativeDevice* device, const D3DPRESENT_PARAMETERS& parameters);
    ~Win32Device() override;

    HRESULT TestCooperativeLevel() override;
    HRESULT Reset(D3DPRESENT_PARAMETERS* parameters) override;
    HRESULT Clear(DWORD flags, D3DCOLOR color, float z, DWORD stencil) override;
    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT Present() override;
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override;
    HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, std::unique_ptr<IDirect3DVertexBuffer9>& buffer) override;
    HRESULT DrawTriangleFan(const IDirect3DVertexBuffer9& buffer, UINT startVertex, UINT primitiveCount) override;

    // Font, sprite and texture creation pass this pointer to their native creation calls.
    void* system() const { return systemDevice(native); }
    bool readPixels(std::vector<std::uint32_t>& pixels, int& width, int& height);

    bool lastFrame(std::vector<std::uint32_t>& pixels, int& width, int& height);

    bool capturing = false;
    int simulatedLostTests = 0;
    bool needsReset = false;

private:
    HWND window;
    NativeDevice* native;
    D3DPRESENT_PARAMETERS parameters;
    unsigned generation = 1;
};

// The downcast is unchecked, so the device must have been made by this backend as a Win32Device.
inline Win32Device* win32Device(IDirect3DDevice9* device) { return static_cast<Win32Device*>(device); }

} // namespace platform::win32
