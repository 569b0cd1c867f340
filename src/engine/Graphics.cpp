/*
 * Wraps one Direct3D 9 device and one D3DX sprite batch. `initialize` creates both, throwing
 * GameError on any failure, and sets alpha blending; each frame then goes beginScene, spriteBegin,
 * drawSprite or drawQuad, spriteEnd, endScene, showBackbuffer. The present parameters are rebuilt
 * from width, height, fullscreen and vsync by `initPresentParameters` at both initialize and
 * reset, which is how a vsync change or a display mode switch takes effect. `changeDisplayMode`
 * goes through `reset`, which has the sprite give up and recreate its device resources around the
 * device's Reset.
 */
#include "Graphics.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Files.h"
#include "platform/PictureFile.h"

#include "GameError.h"

Graphics::Graphics()
    : presentParameters{}, displayMode{}, result(E_FAIL), window(nullptr), fullscreen(false), width(1024), height(768),
      backColor(graphicsNS::BACK_COLOR)
{
}

Graphics::~Graphics() { releaseAll(); }

void Graphics::releaseAll()
{
    // Released in the reverse of creation order: the sprite depends on the device, and the device
    // on the Direct3D object.
    sprite.reset();
    device3d.reset();
    direct3d.reset();
}

void Graphics::setStretch(bool on)
{
    stretch = on;
    // Before `initialize` there is no window yet; `initialize` passes the stored choice on itself.
    if (window) platform::setPictureStretched(window, on);
}

void Graphics::initialize(HWND w, int wide, int high, bool full)
{
    window = w;
    platform::setPictureStretched(window, stretch);
    width = wide;
    height = high;
    fullscreen = full;

    direct3d = Direct3DCreate9(D3D_SDK_VERSION);
    if (!direct3d) throw GameError(gameErrorNS::FATAL_ERROR, "Error initializing Direct3D");

    initPresentParameters();
    // Full screen needs an adapter mode of exactly the back buffer size; the refresh rate of the
    // mode found becomes the one asked for.
    if (fullscreen) {
        if (isAdapterCompatible()) {
            presentParameters.FullScreen_RefreshRateInHz = displayMode.RefreshRate;
        } else {
            throw GameError(gameErrorNS::FATAL_ERROR,
                            "The graphics device does not support the specified resolution and/or format.");
        }
    }

    D3DCAPS9 caps{};
    direct3d->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps);
    // Hardware vertex processing only when the device has hardware transform and lighting and
    // vertex shaders of at least 1.1; otherwise software.
    const DWORD behaviour = ((caps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT) == 0 || caps.VertexShaderVersion < D3DVS_VERSION(1, 1))
                                ? D3DCREATE_SOFTWARE_VERTEXPROCESSING
                                : D3DCREATE_HARDWARE_VERTEXPROCESSING;

    result = direct3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window, behaviour, &presentParameters, device3d);
    if (FAILED(result)) throw GameError(gameErrorNS::FATAL_ERROR, "Error creating Direct3D device");

    result = D3DXCreateSprite(device3d.get(), sprite);
    if (FAILED(result)) throw GameError(gameErrorNS::FATAL_ERROR, "Error creating Direct3D sprite");

    // Standard alpha blending: result = source × source alpha + destination × (1 − source alpha).
    device3d->SetRenderState(D3DRS_BLENDOP, D3DBLENDOP_ADD);
    device3d->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device3d->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
}

void Graphics::initPresentParameters()
{
    // Fields not set below, such as the full-screen refresh rate, start at zero; `initialize` sets
    // the refresh rate afterwards for full screen only.
    std::memset(&presentParameters, 0, sizeof presentParameters);
    presentParameters.BackBufferWidth = static_cast<UINT>(width);
    presentParameters.BackBufferHeight = static_cast<UINT>(height);
    // In a window, D3DFMT_UNKNOWN takes the desktop's current format; full screen needs a format
    // of its own.
    presentParameters.BackBufferFormat = fullscreen ? D3DFMT_X8R8G8B8 : D3DFMT_UNKNOWN;
    presentParameters.BackBufferCount = 1;
    presentParameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    presentParameters.hDeviceWindow = window;
    presentParameters.Windowed = !fullscreen;
    presentParameters.PresentationInterval = vsync ? D3DPRESENT_INTERVAL_ONE : D3DPRESENT_INTERVAL_IMMEDIATE;
}

bool Graphics::isAdapterCompatible()
{
    // `displayMode` keeps the last mode enumerated, so on success it holds the match. The refresh
    // rate asked for is still zero here, so any rate passes: with 1024×768 listed at 60 Hz and
    // then 75 Hz, the 60 Hz entry wins.
    const UINT modes = direct3d->GetAdapterModeCount(D3DADAPTER_DEFAULT, presentParameters.BackBufferFormat);
    for (UINT i = 0; i < modes; ++i) {
        result = direct3d->EnumAdapterModes(D3DADAPTER_DEFAULT, presentParameters.BackBufferFormat, i, &displayMode);
        if (displayMode.Height == presentParameters.BackBufferHeight && displayMode.Width == presentParameters.BackBufferWidth
            && displayMode.RefreshRate >= presentParameters.FullScreen_RefreshRateInHz) {
            return true;
        }
    }
    return false;
}

HRESULT Graphics::loadTexture(const char* file, COLOR_ARGB transparentColor, UINT& w, UINT& h,
                              std::unique_ptr<IDirect3DTexture9>& texture, std::string* problem)
{
    // Cleared first, so a failed call never leaves an earlier texture or result behind.
    result = E_FAIL;
    texture.reset();
    if (!file) return D3DERR_INVALIDCALL;
    // The header first: it says what is wrong with a file before anything is decoded.
    std::string why;
    unsigned width = 0, height = 0;
    // The size read from the header is the size asked for, and it is reported through `w` and `h`
    // only when the header is good.
    if (!platform::checkPictureFile(platform::nativePath(file), width, height, why)) {
        if (problem) *problem = why;
        return result = D3DXERR_INVALIDDATA;
    }
    w = width;
    h = height;
    D3DXIMAGE_INFO info{};
    result = D3DXCreateTextureFromFileExA(device3d.get(), file, width, height, transparentColor, &info, texture);
    // Only a failure with a place to report it builds text; codes other than the two named ones
    // appear as eight hex digits.
    if (FAILED(result) && problem) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(result));
        *problem = result == D3DXERR_INVALIDDATA ? "it cannot be decoded: the picture is damaged"
                   : result == E_OUTOFMEMORY     ? "there is not enough memory for it"
                                                 : std::string("it could not be made into a texture (") + code + ")";
    }
    return result;
}

void Graphics::drawSprite(const SpriteData& spriteData, COLOR_ARGB color)
{
    if (!spriteData.texture || !sprite) return;

    // The centre is computed with whole-pixel halves, then scaled: the image scales
    // and turns about that point.
    const D3DXVECTOR2 spriteCenter(static_cast<float>(spriteData.width / 2) * spriteData.scale,
                             static_cast<float>(spriteData.height / 2) * spriteData.scale);
    const D3DXVECTOR2 translate(spriteData.x, spriteData.y);
    const D3DXVECTOR2 scaling(spriteData.scale, spriteData.scale);
    D3DXMATRIX matrix;
    // Scales about the centre, turns by `angle` about the same centre, then moves the frame's
    // top-left to (x, y).
    D3DXMatrixTransformation2D(&matrix, &spriteCenter, 0.0f, &scaling, &spriteCenter, spriteData.angle, &translate);
    if (spriteData.flipHorizontal || spriteData.flipVertical) {
        // Mirror the frame within its own rectangle first, so that a flipped image
        // stays exactly where the unflipped one is and turns about the same point.
        D3DXMATRIX mirror;
        D3DXMatrixIdentity(&mirror);
        if (spriteData.flipHorizontal) {
            mirror.m[0][0] = -1;
            mirror.m[3][0] = static_cast<float>(spriteData.width);
        }
        if (spriteData.flipVertical) {
            mirror.m[1][1] = -1;
            mirror.m[3][1] = static_cast<float>(spriteData.height);
        }
        // With row vectors, mirror × matrix applies the mirror first. For a 64-pixel-wide frame
        // flipped horizontally, x becomes 64 − x, so column 0 lands at 64 and column 64 at 0,
        // inside the same rectangle.
        D3DXMatrixMultiply(&matrix, &mirror, &matrix);
    }
    sprite->SetTransform(&matrix);
    // Must come between spriteBegin and spriteEnd.
    sprite->Draw(spriteData.texture, &spriteData.rect, color);
}

HRESULT Graphics::createVertexBuffer(const VertexC vertices[], UINT size, std::unique_ptr<IDirect3DVertexBuffer9>& buffer)
{
    result = E_FAIL;
    if (!device3d) return result;
    // `size` is in bytes, not vertices.
    result = device3d->CreateVertexBuffer(size, D3DUSAGE_WRITEONLY, D3DFVF_VERTEX, buffer);
    if (SUCCEEDED(result) && buffer) result = buffer->Fill(vertices, size);
    return result;
}

HRESULT Graphics::createRectangle(float x, float y, float width, float height, COLOR_ARGB colour,
                                  std::unique_ptr<IDirect3DVertexBuffer9>& buffer)
{
    // Screen-space corners (rhw 1) going round the rectangle, so a fan of two triangles (0,1,2 and
    // 0,2,3) covers it; the array is 4 × 20 = 80 bytes.
    const VertexC corners[4] = {{x, y, 0.0f, 1.0f, colour},
                                {x + width, y, 0.0f, 1.0f, colour},
                                {x + width, y + height, 0.0f, 1.0f, colour},
                                {x, y + height, 0.0f, 1.0f, colour}};
    return createVertexBuffer(corners, sizeof corners, buffer);
}

bool Graphics::drawQuad(LP_VERTEXBUFFER buffer)
{
    if (!buffer || !device3d) return false;
    // Blending is on only for this draw, and it is off again afterwards for whatever draws next.
    device3d->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    // Two triangles from vertex 0, matching the four corners of `createRectangle`.
    result = device3d->DrawTriangleFan(*buffer, 0, 2);
    device3d->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    return SUCCEEDED(result);
}

HRESULT Graphics::getDeviceState()
{
    result = E_FAIL;
    if (!device3d) return result;
    // Tells the caller whether the device is usable, lost, or ready to be reset.
    result = device3d->TestCooperativeLevel();
    return result;
}

HRESULT Graphics::reset()
{
    result = E_FAIL;
    if (!device3d) return result;
    // Rebuilt so that a changed `fullscreen` or vsync takes effect.
    initPresentParameters();
    // The sprite has to let go of its device resources before Reset and rebuild them after it; the
    // blend states are set again whatever Reset returned.
    if (sprite) sprite->OnLostDevice();
    result = device3d->Reset(&presentParameters);
    device3d->SetRenderState(D3DRS_BLENDOP, D3DBLENDOP_ADD);
    device3d->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device3d->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    if (sprite) sprite->OnResetDevice();
    return result;
}

void Graphics::changeDisplayMode(graphicsNS::DISPLAY_MODE mode)
{
    try {
        switch (mode) {
        case graphicsNS::FULLSCREEN:
            // A request for the mode in use returns before anything is reset.
            if (fullscreen) return;
            fullscreen = true;
            break;
        case graphicsNS::WINDOW:
            if (!fullscreen) return;
            fullscreen = false;
            break;
        default:
            // TOGGLE, and any other value, flips the mode.
            fullscreen = !fullscreen;
        }
        reset();
        // Back in a window, the client area is set back to the game's size.
        if (!fullscreen) platform::setClientSize(window, width, height);
    } catch (...) {
        // A window that stays usable matters more than the mode that was asked for.
        fullscreen = false;
        // If anything throws, the game ends up in a window of its own size.
        platform::setClientSize(window, width, height);
    }
}

HRESULT Graphics::beginScene()
{
    result = E_FAIL;
    if (!device3d) return result;
    // The back buffer is cleared to `backColor` before every scene.
    device3d->Clear(D3DCLEAR_TARGET, backColor, 1.0f, 0);
    result = device3d->BeginScene();
    return result;
}

HRESULT Graphics::endScene()
{
    result = E_FAIL;
    if (device3d) result = device3d->EndScene();
    return result;
}

HRESULT Graphics::showBackbuffer()
{
    result = E_FAIL;
    if (device3d) result = device3d->Present();
    return result;
}

void Graphics::spriteBegin()
{
    if (sprite) sprite->Begin(D3DXSPRITE_ALPHABLEND);
}

void Graphics::spriteEnd()
{
    if (sprite) sprite->End();
}
