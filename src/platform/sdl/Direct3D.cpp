#include <SDL_image.h>

#include <cstring>
#include <set>

#include "RenderInternal.h"
#include "../Window.h"

namespace platform::sdl {

namespace {

std::set<SdlDevice*> liveDevices;

void markAllForReset()
{
    for (SdlDevice* device : liveDevices) {
        device->needsReset = true;
        device->rendererLost = true;
    }
}

// GL drawn by the processor (Mesa's llvmpipe and softpipe, and the like) is several
// times slower at the game's full-screen translucent layers than SDL's own software
// renderer, which makes the very same picture the game is tested against.
bool drawnBySoftwareGl(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || SDL_strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned glRenderer = 0x1F01;
    const auto* name = reinterpret_cast<const char*>(getString(glRenderer));
    if (!name) return false;
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "swrast"}) {
        if (SDL_strstr(name, software)) return true;
    }
    return false;
}

class SdlDirect3D final : public IDirect3D9 {
public:
    UINT GetAdapterModeCount(UINT adapter, D3DFORMAT) override
    {
        if (adapter != D3DADAPTER_DEFAULT || !ensureVideo()) return 0;
        const int count = SDL_GetNumDisplayModes(0);
        return count > 0 ? static_cast<UINT>(count) : 0;
    }

    HRESULT EnumAdapterModes(UINT adapter, D3DFORMAT format, UINT mode, D3DDISPLAYMODE* displayMode) override
    {
        if (adapter != D3DADAPTER_DEFAULT || !displayMode || !ensureVideo()) return D3DERR_INVALIDCALL;
        SDL_DisplayMode sdlMode{};
        if (SDL_GetDisplayMode(0, static_cast<int>(mode), &sdlMode) != 0) return D3DERR_INVALIDCALL;
        displayMode->Width = static_cast<UINT>(sdlMode.w);
        displayMode->Height = static_cast<UINT>(sdlMode.h);
        displayMode->RefreshRate = static_cast<UINT>(sdlMode.refresh_rate);
        displayMode->Format = format;
        return S_OK;
    }

    HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE, D3DCAPS9* caps) override
    {
        if (adapter != D3DADAPTER_DEFAULT || !caps) return D3DERR_INVALIDCALL;
        caps->DevCaps = 0;
        caps->VertexShaderVersion = 0;
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info{};
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED)) {
                caps->DevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT;
                caps->VertexShaderVersion = D3DVS_VERSION(2, 0);
                break;
            }
        }
        return S_OK;
    }

    HRESULT CreateDevice(UINT adapter, D3DDEVTYPE, HWND focusWindow, DWORD, D3DPRESENT_PARAMETERS* parameters,
                         std::unique_ptr<IDirect3DDevice9>& device) override
    {
        device.reset();
        if (adapter != D3DADAPTER_DEFAULT || !parameters) return D3DERR_INVALIDCALL;
        HWND window = parameters->hDeviceWindow ? parameters->hDeviceWindow : focusWindow;
        auto created = std::make_unique<SdlDevice>(window, *parameters);
        if (!created->createRenderer()) return D3DERR_NOTAVAILABLE;
        device = std::move(created);
        return S_OK;
    }
};

} // namespace

SdlDevice::SdlDevice(HWND w, const D3DPRESENT_PARAMETERS& p) : window(w), parameters(p), life(std::make_shared<DeviceLife>())
{
    liveDevices.insert(this);
    setRenderResetHandler(&markAllForReset);
}

SdlDevice::~SdlDevice()
{
    liveDevices.erase(this);
    destroyRenderer();
    life->alive = false;
}

bool SdlDevice::createRenderer()
{
    const int width = parameters.BackBufferWidth ? static_cast<int>(parameters.BackBufferWidth) : 1024;
    const int height = parameters.BackBufferHeight ? static_cast<int>(parameters.BackBufferHeight) : 768;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Window* sdl = sdlWindow(window)) {
        // Accelerated where the machine really has it (unless a renderer is asked for
        // by name); presenting waits for the retrace only when asked to.
        const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        const bool software = wanted && SDL_strcasecmp(wanted, "software") == 0;
        const Uint32 vsync = parameters.PresentationInterval == D3DPRESENT_INTERVAL_IMMEDIATE ? 0 : SDL_RENDERER_PRESENTVSYNC;
        if (!software) renderer = SDL_CreateRenderer(sdl, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (renderer && !(wanted && *wanted) && drawnBySoftwareGl(renderer)) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
            // SDL would show the software renderer's picture through that same OpenGL,
            // uploading the whole window as a texture every frame (half of a frame's time);
            // on X the picture goes straight to the window through shared memory instead.
            // Only where the window can take a picture directly: a Wayland window cannot,
            // and SDL then needs the texture.
            const char* video = SDL_GetCurrentVideoDriver();
            if (video && (SDL_strcmp(video, "x11") == 0 || SDL_strcmp(video, "offscreen") == 0)) {
                SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            }
        }
        if (!renderer) renderer = SDL_CreateRenderer(sdl, -1, SDL_RENDERER_SOFTWARE | vsync);
        if (!renderer && vsync) renderer = SDL_CreateRenderer(sdl, -1, SDL_RENDERER_SOFTWARE);
    } else {
        offscreen = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (offscreen) renderer = SDL_CreateSoftwareRenderer(offscreen);
    }
    if (!renderer) return false;
    // The picture is always made at the back-buffer size; a bigger window or a full
    // screen shows it scaled to fit with the aspect kept, and mouse positions come
    // back in picture pixels.
    SDL_RenderSetLogicalSize(renderer, width, height);
    viewWidth = viewHeight = -1;
    SDL_RendererInfo info{};
    softwareRenderer = !offscreen && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    life->renderer = renderer;
    ++life->rendererSerial;
    rendererLost = false;
    return true;
}

void SdlDevice::destroyRenderer()
{
    // Pictures still shown by someone outlive the renderer as dead textures; the
    // renderer takes the SDL textures with it.
    pictures.clear();
    frameTarget = nullptr; // the renderer's own
    drawingToFrameTarget = false;
    if (life->renderer) SDL_DestroyRenderer(life->renderer);
    life->renderer = nullptr;
    if (offscreen) SDL_FreeSurface(offscreen);
    offscreen = nullptr;
}

HRESULT SdlDevice::TestCooperativeLevel()
{
    if (simulatedLostTests > 0) {
        --simulatedLostTests;
        needsReset = true;
        return D3DERR_DEVICELOST;
    }
    if (needsReset || !life->renderer) return D3DERR_DEVICENOTRESET;
    return S_OK;
}

HRESULT SdlDevice::Reset(D3DPRESENT_PARAMETERS* p)
{
    if (!p) return D3DERR_INVALIDCALL;
    if (inScene) return D3DERR_INVALIDCALL;
    parameters = *p;
    if (window) {
        platform::setFullscreen(window, !parameters.Windowed);
        if (parameters.Windowed) {
            platform::setClientSize(window, static_cast<int>(parameters.BackBufferWidth),
                                    static_cast<int>(parameters.BackBufferHeight));
        }
    }
    ++life->generation;
    simulatedLostTests = 0;
    needsReset = false;
    const int width = parameters.BackBufferWidth ? static_cast<int>(parameters.BackBufferWidth) : 1024;
    const int height = parameters.BackBufferHeight ? static_cast<int>(parameters.BackBufferHeight) : 768;
    if (life->renderer && !rendererLost && (!offscreen || (offscreen->w == width && offscreen->h == height))) {
        // A display-mode change: SDL keeps the renderer and its textures through a
        // switch to or from full screen, so the pictures stay made and nothing is
        // decoded or uploaded again. Everything made before the reset is still
        // released and made again by its owner, as the device asks.
        SDL_RenderSetLogicalSize(life->renderer, width, height);
        viewWidth = viewHeight = -1;
        // The renderer stays, so the wait for the retrace is changed on it.
        SDL_RenderSetVSync(life->renderer, parameters.PresentationInterval == D3DPRESENT_INTERVAL_IMMEDIATE ? 0 : 1);
        return S_OK;
    }
    destroyRenderer();
    return createRenderer() ? S_OK : D3DERR_DEVICELOST;
}

HRESULT SdlDevice::Clear(DWORD flags, D3DCOLOR color, float, DWORD)
{
    if (!life->renderer) return D3DERR_INVALIDCALL;
    if (flags & D3DCLEAR_TARGET) {
        chooseFrameTarget();
        lastClear = color;
        const SDL_Color c = sdlColor(color);
        SDL_SetRenderDrawBlendMode(life->renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(life->renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(life->renderer);
    }
    return S_OK;
}

HRESULT SdlDevice::BeginScene()
{
    if (!life->renderer || inScene) return D3DERR_INVALIDCALL;
    inScene = true;
    return S_OK;
}

HRESULT SdlDevice::EndScene()
{
    if (!inScene) return D3DERR_INVALIDCALL;
    inScene = false;
    return S_OK;
}

HRESULT SdlDevice::Present()
{
    if (!life->renderer) return D3DERR_DEVICELOST;
    if (drawingToFrameTarget) {
        // The bars beside a picture that does not fill the screen have the clear colour.
        SDL_SetRenderTarget(life->renderer, nullptr);
        const SDL_Color c = sdlColor(lastClear);
        SDL_SetRenderDrawBlendMode(life->renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(life->renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(life->renderer);
        SDL_RenderCopy(life->renderer, frameTarget, nullptr, nullptr);
        drawingToFrameTarget = false;
    }
    if (capturing) readPixels(captured, capturedWidth, capturedHeight);
    if (!offscreen) SDL_RenderPresent(life->renderer);
    dropUnusedPictures();
#ifdef __EMSCRIPTEN__
    yieldToPage();
#endif
    return S_OK;
}

void SdlDevice::fitView()
{
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(life->renderer, &outW, &outH) != 0 || outW <= 0 || outH <= 0) return;
    const bool stretch = !offscreen && platform::isPictureStretched(window);
    if (stretch == viewStretched && outW == viewWidth && outH == viewHeight) return;
    viewStretched = stretch;
    viewWidth = outW;
    viewHeight = outH;
    const int w = pictureWidth(), h = pictureHeight();
    if (stretch) {
        // No logical size (it keeps the shape); a scale of each axis of its own, which
        // also brings mouse positions back in picture pixels.
        SDL_RenderSetLogicalSize(life->renderer, 0, 0);
        SDL_RenderSetScale(life->renderer, static_cast<float>(outW) / static_cast<float>(w),
                           static_cast<float>(outH) / static_cast<float>(h));
    } else {
        SDL_RenderSetLogicalSize(life->renderer, w, h);
    }
}

void SdlDevice::chooseFrameTarget()
{
    if (drawingToFrameTarget) SDL_SetRenderTarget(life->renderer, nullptr);
    drawingToFrameTarget = false;
    fitView();
    if (!softwareRenderer) return;
    const int logicalW = pictureWidth(), logicalH = pictureHeight();
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(life->renderer, &outW, &outH) != 0 || (outW == logicalW && outH == logicalH)) return;
    if (!frameTarget) {
        frameTarget = SDL_CreateTexture(life->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, logicalW, logicalH);
        if (!frameTarget) return;
        SDL_SetTextureScaleMode(frameTarget, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(frameTarget, SDL_BLENDMODE_NONE);
    }
    drawingToFrameTarget = SDL_SetRenderTarget(life->renderer, frameTarget) == 0;
}

void SdlDevice::dropUnusedPictures()
{
    std::erase_if(pictures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

SharedPicture::SharedPicture(std::shared_ptr<DeviceLife> l, SDL_Texture* texture, unsigned width, unsigned height)
    : life(std::move(l)), sdl(texture), serial(life->rendererSerial), w(width), h(height)
{
}

SharedPicture::~SharedPicture()
{
    // A renderer that is gone took the SDL texture with it.
    if (rendererStillHolds(*life, serial)) SDL_DestroyTexture(sdl);
}

HRESULT SdlDevice::SetRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    // Only the standard "source alpha over" blend is ever asked for; it is the one
    // blend every renderer has, so the three blend states need no translation.
    if (state == D3DRS_ALPHABLENDENABLE) alphaBlendEnable = value != 0;
    return S_OK;
}

HRESULT SdlDevice::CreateVertexBuffer(UINT length, DWORD, DWORD, std::unique_ptr<IDirect3DVertexBuffer9>& buffer)
{
    buffer.reset();
    if (!life->renderer || length == 0) return D3DERR_INVALIDCALL;
    buffer = std::make_unique<IDirect3DVertexBuffer9>(length);
    buffer->generation = life->generation;
    return S_OK;
}

HRESULT SdlDevice::DrawTriangleFan(const IDirect3DVertexBuffer9& buffer, UINT startVertex, UINT primitiveCount)
{
    if (!life->renderer || buffer.generation != life->generation) return D3DERR_INVALIDCALL;
    const UINT vertexCount = primitiveCount + 2;
    const auto& bytes = buffer.contents();
    if ((startVertex + vertexCount) * sizeof(D3DVERTEX_XYZRHW_DIFFUSE) > bytes.size()) return D3DERR_INVALIDCALL;
    fanVertices.resize(vertexCount);
    for (UINT i = 0; i < vertexCount; ++i) {
        D3DVERTEX_XYZRHW_DIFFUSE v;
        std::memcpy(&v, bytes.data() + (startVertex + i) * sizeof v, sizeof v);
        fanVertices[i] = SDL_Vertex{SDL_FPoint{v.x, v.y}, sdlColor(v.color), SDL_FPoint{0, 0}};
    }
    fanIndices.resize(primitiveCount * 3);
    for (UINT i = 0; i < primitiveCount; ++i) {
        fanIndices[i * 3] = 0;
        fanIndices[i * 3 + 1] = static_cast<int>(i + 1);
        fanIndices[i * 3 + 2] = static_cast<int>(i + 2);
    }
    SDL_SetRenderDrawBlendMode(life->renderer, alphaBlendEnable ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const int ok = SDL_RenderGeometry(life->renderer, nullptr, fanVertices.data(), static_cast<int>(vertexCount),
                                      fanIndices.data(), static_cast<int>(fanIndices.size()));
    return ok == 0 ? S_OK : D3DERR_INVALIDCALL;
}

bool SdlDevice::readPixels(std::vector<std::uint32_t>& pixels, int& width, int& height)
{
    if (!life->renderer) return false;
    if (offscreen) {
        width = offscreen->w;
        height = offscreen->h;
        pixels.resize(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            std::memcpy(pixels.data() + static_cast<size_t>(y) * width,
                        static_cast<const unsigned char*>(offscreen->pixels) + static_cast<size_t>(y) * offscreen->pitch,
                        static_cast<size_t>(width) * 4);
        }
        return true;
    }
    if (drawingToFrameTarget) {
        // Mid-frame on a full screen: the frame so far, at its own size.
        SDL_QueryTexture(frameTarget, nullptr, nullptr, &width, &height);
        pixels.resize(static_cast<size_t>(width) * height);
        return SDL_RenderReadPixels(life->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
    }
    // Read the whole output (a full screen's bars included): the logical scaling is
    // switched off for the read so that the size read is exactly the output's.
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(life->renderer, &outW, &outH) != 0 || outW <= 0 || outH <= 0) return false;
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(life->renderer, &logicalW, &logicalH);
    SDL_RenderSetLogicalSize(life->renderer, 0, 0);
    SDL_RenderSetViewport(life->renderer, nullptr);
    pixels.resize(static_cast<size_t>(outW) * outH);
    const bool ok = SDL_RenderReadPixels(life->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), outW * 4) == 0;
    SDL_RenderSetLogicalSize(life->renderer, logicalW, logicalH);
    viewWidth = viewHeight = -1; // a stretched view had no logical size to restore
    if (!ok) return false;
    width = outW;
    height = outH;
    return true;
}

SdlDevice* sdlDevice(IDirect3DDevice9* device) { return static_cast<SdlDevice*>(device); }

} // namespace platform::sdl

std::unique_ptr<IDirect3D9> Direct3DCreate9(UINT sdkVersion)
{
    if (sdkVersion != D3D_SDK_VERSION) return nullptr;
    return std::make_unique<platform::sdl::SdlDirect3D>();
}

HRESULT IDirect3DVertexBuffer9::Fill(const void* source, UINT bytes)
{
    if (!source || bytes > data.size()) return D3DERR_INVALIDCALL;
    std::memcpy(data.data(), source, bytes);
    return S_OK;
}

namespace platform {

bool readPixels(IDirect3DDevice9& device, std::vector<std::uint32_t>& pixels, int& width, int& height)
{
    return sdl::sdlDevice(&device)->readPixels(pixels, width, height);
}

void captureFrames(IDirect3DDevice9& device, bool enabled) { sdl::sdlDevice(&device)->capturing = enabled; }

bool lastFrame(IDirect3DDevice9& device, std::vector<std::uint32_t>& pixels, int& width, int& height)
{
    auto* d = sdl::sdlDevice(&device);
    if (d->captured.empty()) return false;
    pixels = d->captured;
    width = d->capturedWidth;
    height = d->capturedHeight;
    return true;
}

bool savePng(const char* file, const std::vector<std::uint32_t>& pixels, int width, int height)
{
    if (pixels.size() < static_cast<size_t>(width) * height) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, file) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

void simulateDeviceLoss(IDirect3DDevice9& device, int lostTests)
{
    auto* d = sdl::sdlDevice(&device);
    d->simulatedLostTests = lostTests;
    d->needsReset = true;
    d->rendererLost = true;
}

} // namespace platform
