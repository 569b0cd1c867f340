#pragma once
// The SDL device behind IDirect3DDevice9, shared with the utility library (sprites,
// textures, fonts) that draws on it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../Direct3D.h"
#include "SdlSystem.h"

namespace platform::sdl {

// Outlives the device so that resources made on it can tell whether the renderer
// they were made on still exists (a reset makes a new one).
// `generation` counts resets: what was made before one is no longer drawn, as with a
// real device. `rendererSerial` counts the SDL renderers themselves: a display-mode
// change keeps the renderer, and what it holds stays valid underneath.
struct DeviceLife {
    bool alive = true;
    unsigned generation = 1;
    unsigned rendererSerial = 0;
    SDL_Renderer* renderer = nullptr;
};

// True while the SDL texture made on `serial` can still be destroyed by hand.
inline bool rendererStillHolds(const DeviceLife& life, unsigned serial)
{
    return life.alive && life.renderer && life.rendererSerial == serial;
}

// One picture file made into a texture once, shared by every texture object that
// shows it, however many texture managers load the file.
class SharedPicture {
public:
    SharedPicture(std::shared_ptr<DeviceLife> life, SDL_Texture* texture, unsigned width, unsigned height);
    ~SharedPicture();
    SharedPicture(const SharedPicture&) = delete;
    SharedPicture& operator=(const SharedPicture&) = delete;
    SDL_Texture* texture() const { return rendererStillHolds(*life, serial) ? sdl : nullptr; }
    unsigned width() const { return w; }
    unsigned height() const { return h; }

private:
    std::shared_ptr<DeviceLife> life;
    SDL_Texture* sdl;
    unsigned serial;
    unsigned w, h;
};

class SdlDevice final : public IDirect3DDevice9 {
public:
    SdlDevice(HWND window, const D3DPRESENT_PARAMETERS& parameters);
    ~SdlDevice() override;
    bool createRenderer();

    HRESULT TestCooperativeLevel() override;
    HRESULT Reset(D3DPRESENT_PARAMETERS* parameters) override;
    HRESULT Clear(DWORD flags, D3DCOLOR color, float z, DWORD stencil) override;
    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT Present() override;
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override;
    HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, std::unique_ptr<IDirect3DVertexBuffer9>& buffer) override;
    HRESULT DrawTriangleFan(const IDirect3DVertexBuffer9& buffer, UINT startVertex, UINT primitiveCount) override;

    SDL_Renderer* renderer() const { return life->renderer; }
    const std::shared_ptr<DeviceLife>& lifetime() const { return life; }
    bool readPixels(std::vector<std::uint32_t>& pixels, int& width, int& height);

    bool capturing = false;
    std::vector<std::uint32_t> captured;
    int capturedWidth = 0;
    int capturedHeight = 0;
    int simulatedLostTests = 0;
    bool needsReset = false;
    // Set when the renderer itself is gone (or a test says so): the next reset makes
    // a new one, and every picture is made again from its file.
    bool rendererLost = false;

    // The pictures made on the current renderer, by file and colour key. A picture
    // stays while any texture shows it; one nobody shows any more goes at the next
    // present, after a reset has had the chance to take it up again.
    std::map<std::string, std::shared_ptr<SharedPicture>> pictures;

private:
    void destroyRenderer();
    void dropUnusedPictures();
    void chooseFrameTarget();
    // Scales the picture to the window as the window wants it: kept in shape between
    // bars, or stretched over it all. Looked at each frame, changed only when needed.
    void fitView();
    int pictureWidth() const { return parameters.BackBufferWidth ? static_cast<int>(parameters.BackBufferWidth) : 1024; }
    int pictureHeight() const { return parameters.BackBufferHeight ? static_cast<int>(parameters.BackBufferHeight) : 768; }

    HWND window;
    D3DPRESENT_PARAMETERS parameters;
    std::shared_ptr<DeviceLife> life;
    SDL_Surface* offscreen = nullptr;
    // The software renderer scaling every layer to a full screen is several times slower
    // than drawing the frame at its own size and scaling it once: there, the frame is
    // drawn into this texture and copied to the screen when presented.
    SDL_Texture* frameTarget = nullptr;
    bool drawingToFrameTarget = false;
    bool softwareRenderer = false;
    D3DCOLOR lastClear = 0xFF000000;
    // The view fitView last set: stretched or not, for an output of this size.
    bool viewStretched = false;
    int viewWidth = -1;
    int viewHeight = -1;
    bool inScene = false;
    bool alphaBlendEnable = false;
    std::vector<SDL_Vertex> fanVertices;
    std::vector<int> fanIndices;
};

SdlDevice* sdlDevice(IDirect3DDevice9* device);

inline SDL_Color sdlColor(D3DCOLOR c)
{
    return SDL_Color{static_cast<Uint8>((c >> 16) & 0xFF), static_cast<Uint8>((c >> 8) & 0xFF),
                     static_cast<Uint8>(c & 0xFF), static_cast<Uint8>((c >> 24) & 0xFF)};
}

} // namespace platform::sdl
