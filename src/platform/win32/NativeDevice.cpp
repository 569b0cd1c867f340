#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <d3d9.h>

#include <cstring>

#include "NativeGraphics.h"

namespace platform::win32 {

struct NativeDevice {
    IDirect3DDevice9* device = nullptr;
    NativeWindow* window = nullptr;
    D3DPRESENT_PARAMETERS parameters{};
    // The last captured frame stays on the graphics card until it is asked for:
    // reading every frame back would cost more than drawing it.
    IDirect3DSurface9* capture = nullptr;
    bool captured = false;
    std::vector<std::uint32_t> kept;
    int keptWidth = 0;
    int keptHeight = 0;
    // A window larger than the game's picture (full screen) gets a back buffer of its
    // own size: the game draws into this surface of the picture's size, and each frame
    // is scaled into the back buffer between bars of the clear colour, so that Direct3D
    // defines every pixel of the window.
    IDirect3DSurface9* picture = nullptr;
    RECT pictureTarget{}; // where it lands in the back buffer
    // The window's client size when the back buffer was chosen.
    int clientWidth = 0;
    int clientHeight = 0;
    std::uint32_t lastClear = 0xFF000000u;
};

namespace {

IDirect3D9* direct3D()
{
    // One Direct3D object for the program's life, as the system intends.
    static IDirect3D9* object = Direct3DCreate9(D3D_SDK_VERSION);
    return object;
}

// A back buffer of the picture's size, or with wholeWindow of the window's where that
// differs (the client size is noted for backBufferFitsWindow).
D3DPRESENT_PARAMETERS presentParameters(NativeDevice* device, const PresentSettings& settings, bool wholeWindow)
{
    NativeWindow* window = device->window;
    D3DPRESENT_PARAMETERS p{};
    int width = 0, height = 0;
    if (!nativeClientSize(window, width, height)) width = height = 0;
    device->clientWidth = width;
    device->clientHeight = height;
    const bool own = wholeWindow && width > 0 && height > 0 && (width != settings.width || height != settings.height);
    p.BackBufferWidth = static_cast<UINT>(own ? width : settings.width);
    p.BackBufferHeight = static_cast<UINT>(own ? height : settings.height);
    p.BackBufferFormat = D3DFMT_UNKNOWN;
    p.BackBufferCount = 1;
    p.SwapEffect = D3DSWAPEFFECT_DISCARD;
    p.hDeviceWindow = static_cast<HWND>(windowHandle(window));
    p.Windowed = TRUE;
    p.PresentationInterval = settings.waitForRetrace ? D3DPRESENT_INTERVAL_ONE : D3DPRESENT_INTERVAL_IMMEDIATE;
    return p;
}

// The surface the game draws into: the picture's own when the window is larger.
IDirect3DSurface9* drawingSurface(NativeDevice* device)
{
    if (device->picture) {
        device->picture->AddRef();
        return device->picture;
    }
    IDirect3DSurface9* back = nullptr;
    if (FAILED(device->device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back))) return nullptr;
    return back;
}

// After a device is made or reset: where its back buffer is not the picture's size,
// the game draws into a surface that is.
HRESULT preparePicture(NativeDevice* device, const PresentSettings& settings)
{
    const D3DPRESENT_PARAMETERS& p = device->parameters;
    if (p.BackBufferWidth == static_cast<UINT>(settings.width) && p.BackBufferHeight == static_cast<UINT>(settings.height)) {
        return D3D_OK;
    }
    IDirect3DSurface9* back = nullptr;
    if (FAILED(device->device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back)) || !back) return D3DERR_NOTAVAILABLE;
    D3DSURFACE_DESC description{};
    back->GetDesc(&description);
    back->Release();
    HRESULT hr = device->device->CreateRenderTarget(static_cast<UINT>(settings.width), static_cast<UINT>(settings.height),
                                                    description.Format, D3DMULTISAMPLE_NONE, 0, FALSE,
                                                    &device->picture, nullptr);
    if (SUCCEEDED(hr)) hr = device->device->SetRenderTarget(0, device->picture);
    int left = 0, top = 0, right = 0, bottom = 0;
    fitPicture(static_cast<int>(p.BackBufferWidth), static_cast<int>(p.BackBufferHeight), settings.width,
               settings.height, pictureStretched(device->window), left, top, right, bottom);
    device->pictureTarget = RECT{left, top, right, bottom};
    return hr;
}

// Before a reset, which refuses while anything made in the card's memory is left.
void releasePicture(NativeDevice* device)
{
    if (!device->picture) return;
    IDirect3DSurface9* back = nullptr;
    if (SUCCEEDED(device->device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back)) && back) {
        device->device->SetRenderTarget(0, back);
        back->Release();
    }
    device->picture->Release();
    device->picture = nullptr;
}

// After a device is made or reset for the whole window: the picture's own surface, or
// where the card cannot make one, a back buffer of the picture's size that Direct3D
// stretches over the window.
HRESULT finishBackBuffer(NativeDevice* device, const PresentSettings& settings)
{
    if (SUCCEEDED(preparePicture(device, settings))) return D3D_OK;
    releasePicture(device);
    device->parameters = presentParameters(device, settings, false);
    D3DPRESENT_PARAMETERS p = device->parameters;
    return device->device->Reset(&p);
}

} // namespace

bool direct3DAvailable() { return direct3D() != nullptr; }

unsigned adapterModeCount(std::uint32_t format)
{
    IDirect3D9* d3d = direct3D();
    if (!d3d) return 0;
    // The desktop's own format stands for "any" here.
    const D3DFORMAT wanted = format == D3DFMT_UNKNOWN ? D3DFMT_X8R8G8B8 : static_cast<D3DFORMAT>(format);
    return d3d->GetAdapterModeCount(D3DADAPTER_DEFAULT, wanted);
}

bool adapterMode(std::uint32_t format, unsigned index, unsigned& width, unsigned& height, unsigned& refreshRate)
{
    IDirect3D9* d3d = direct3D();
    if (!d3d) return false;
    const D3DFORMAT wanted = format == D3DFMT_UNKNOWN ? D3DFMT_X8R8G8B8 : static_cast<D3DFORMAT>(format);
    D3DDISPLAYMODE mode{};
    if (FAILED(d3d->EnumAdapterModes(D3DADAPTER_DEFAULT, wanted, index, &mode))) return false;
    width = mode.Width;
    height = mode.Height;
    refreshRate = mode.RefreshRate;
    return true;
}

bool deviceCaps(std::uint32_t& devCaps, std::uint32_t& vertexShaderVersion)
{
    IDirect3D9* d3d = direct3D();
    D3DCAPS9 caps{};
    if (!d3d || FAILED(d3d->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps))) return false;
    devCaps = caps.DevCaps;
    vertexShaderVersion = caps.VertexShaderVersion;
    return true;
}

NativeDevice* createNativeDevice(NativeWindow* window, std::uint32_t behaviour, const PresentSettings& settings,
                                 long& result)
{
    IDirect3D9* d3d = direct3D();
    result = D3DERR_NOTAVAILABLE;
    if (!d3d || !window) return nullptr;
    auto* made = new NativeDevice;
    made->window = window;
    made->parameters = presentParameters(made, settings, true);
    HWND focus = static_cast<HWND>(windowHandle(window));
    D3DPRESENT_PARAMETERS p = made->parameters;
    result = d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, focus, behaviour, &p, &made->device);
    if (FAILED(result) && (behaviour & D3DCREATE_HARDWARE_VERTEXPROCESSING)) {
        // Some drivers claim hardware vertex processing and then refuse it.
        p = made->parameters;
        const DWORD software = (behaviour & ~D3DCREATE_HARDWARE_VERTEXPROCESSING) | D3DCREATE_SOFTWARE_VERTEXPROCESSING;
        result = d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, focus, software, &p, &made->device);
    }
    if (FAILED(result) || !made->device) {
        delete made;
        return nullptr;
    }
    result = finishBackBuffer(made, settings);
    if (FAILED(result)) {
        releaseNativeDevice(made);
        return nullptr;
    }
    setPictureSize(window, settings.width, settings.height);
    return made;
}

void releaseNativeDevice(NativeDevice* device)
{
    if (!device) return;
    if (device->capture) device->capture->Release();
    if (device->picture) device->picture->Release();
    if (device->device) device->device->Release();
    delete device;
}

long testCooperativeLevel(NativeDevice* device)
{
    return device && device->device ? device->device->TestCooperativeLevel() : D3DERR_INVALIDCALL;
}

namespace {
void keepCapture(NativeDevice* device);
}

long resetNativeDevice(NativeDevice* device, const PresentSettings& settings)
{
    if (!device || !device->device) return D3DERR_INVALIDCALL;
    // Everything made in the card's own memory goes before a reset.
    keepCapture(device);
    releasePicture(device);
    device->parameters = presentParameters(device, settings, true);
    D3DPRESENT_PARAMETERS p = device->parameters;
    HRESULT result = device->device->Reset(&p);
    if (SUCCEEDED(result)) result = finishBackBuffer(device, settings);
    if (SUCCEEDED(result)) {
        setPictureSize(device->window, settings.width, settings.height);
        // The window has its new size already, but the game draws its next frame only
        // once it has made every picture again, which takes seconds on a slow machine;
        // until then the system shows the last frame at its old size in a corner. The
        // bars and an empty picture go up at once instead.
        clearTarget(device, device->lastClear);
        present(device);
    }
    return result;
}

bool backBufferFitsWindow(NativeDevice* device)
{
    if (!device || !device->device) return true;
    int width = 0, height = 0;
    // A minimised window has no size to fit.
    if (!nativeClientSize(device->window, width, height) || width <= 0 || height <= 0) return true;
    return width == device->clientWidth && height == device->clientHeight;
}

long clearTarget(NativeDevice* device, std::uint32_t color)
{
    if (!device || !device->device) return D3DERR_INVALIDCALL;
    device->lastClear = color;
    return device->device->Clear(0, nullptr, D3DCLEAR_TARGET, color, 1.0f, 0);
}

long beginScene(NativeDevice* device)
{
    return device && device->device ? device->device->BeginScene() : D3DERR_INVALIDCALL;
}

long endScene(NativeDevice* device)
{
    return device && device->device ? device->device->EndScene() : D3DERR_INVALIDCALL;
}

long present(NativeDevice* device)
{
    if (!device || !device->device) return D3DERR_INVALIDCALL;
    IDirect3DDevice9* d = device->device;
    if (device->picture) {
        IDirect3DSurface9* back = nullptr;
        HRESULT hr = d->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back);
        if (FAILED(hr) || !back) return FAILED(hr) ? hr : D3DERR_INVALIDCALL;
        hr = d->ColorFill(back, nullptr, device->lastClear | 0xFF000000u);
        if (SUCCEEDED(hr)) hr = d->StretchRect(device->picture, nullptr, back, &device->pictureTarget, D3DTEXF_LINEAR);
        back->Release();
        if (FAILED(hr)) return hr;
    }
    return d->Present(nullptr, nullptr, nullptr, nullptr);
}

long setRenderState(NativeDevice* device, std::uint32_t state, std::uint32_t value)
{
    if (!device || !device->device) return D3DERR_INVALIDCALL;
    return device->device->SetRenderState(static_cast<D3DRENDERSTATETYPE>(state), value);
}

long drawTriangleFan(NativeDevice* device, const void* vertices, unsigned primitiveCount)
{
    if (!device || !device->device || !vertices) return D3DERR_INVALIDCALL;
    IDirect3DDevice9* d = device->device;
    d->SetTexture(0, nullptr);
    d->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE);
    return d->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, primitiveCount, vertices, 4 * sizeof(float) + sizeof(DWORD));
}

namespace {

bool readSurface(IDirect3DDevice9* d, IDirect3DSurface9* source, std::vector<std::uint32_t>& pixels, int& width,
                 int& height)
{
    D3DSURFACE_DESC description{};
    source->GetDesc(&description);
    IDirect3DSurface9* copy = nullptr;
    bool ok = (description.Format == D3DFMT_X8R8G8B8 || description.Format == D3DFMT_A8R8G8B8)
              && SUCCEEDED(d->CreateOffscreenPlainSurface(description.Width, description.Height, description.Format,
                                                          D3DPOOL_SYSTEMMEM, &copy, nullptr))
              && SUCCEEDED(d->GetRenderTargetData(source, copy));
    D3DLOCKED_RECT locked{};
    if (ok) ok = SUCCEEDED(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY));
    if (ok) {
        width = static_cast<int>(description.Width);
        height = static_cast<int>(description.Height);
        pixels.resize(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(locked.pBits)
                                                                     + static_cast<size_t>(y) * locked.Pitch);
            // What is on screen is opaque, whatever the back buffer keeps in its spare byte.
            for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = row[x] | 0xFF000000u;
        }
        copy->UnlockRect();
    }
    if (copy) copy->Release();
    return ok;
}

// Keeps the captured frame in memory and lets its surface go (before a reset).
void keepCapture(NativeDevice* device)
{
    if (device->capture && device->captured
        && !readSurface(device->device, device->capture, device->kept, device->keptWidth, device->keptHeight)) {
        device->kept.clear();
    }
    device->captured = false;
    if (device->capture) device->capture->Release();
    device->capture = nullptr;
}

} // namespace

bool readBackBuffer(NativeDevice* device, std::vector<std::uint32_t>& pixels, int& width, int& height)
{
    if (!device || !device->device) return false;
    IDirect3DSurface9* back = drawingSurface(device);
    if (!back) return false;
    const bool ok = readSurface(device->device, back, pixels, width, height);
    back->Release();
    return ok;
}

bool captureFrame(NativeDevice* device)
{
    if (!device || !device->device) return false;
    IDirect3DDevice9* d = device->device;
    IDirect3DSurface9* back = drawingSurface(device);
    if (!back) return false;
    D3DSURFACE_DESC description{};
    back->GetDesc(&description);
    if (!device->capture
        && FAILED(d->CreateRenderTarget(description.Width, description.Height, description.Format,
                                        D3DMULTISAMPLE_NONE, 0, FALSE, &device->capture, nullptr))) {
        device->capture = nullptr;
    }
    const bool ok = device->capture && SUCCEEDED(d->StretchRect(back, nullptr, device->capture, nullptr, D3DTEXF_NONE));
    back->Release();
    device->captured = ok;
    if (ok) device->kept.clear();
    return ok;
}

bool capturedFrame(NativeDevice* device, std::vector<std::uint32_t>& pixels, int& width, int& height)
{
    if (!device || !device->device) return false;
    if (device->capture && device->captured) return readSurface(device->device, device->capture, pixels, width, height);
    if (device->kept.empty()) return false;
    pixels = device->kept;
    width = device->keptWidth;
    height = device->keptHeight;
    return true;
}

void* systemDevice(NativeDevice* device) { return device ? device->device : nullptr; }

} // namespace platform::win32
