#pragma once
// Direct3D 9 and D3DX 9 as the rest of the backend reaches them (see Native.h for why
// the system's headers stay in the Native*.cpp files). Results are the system's own
// HRESULT values; formats, render states and DT_ flags keep the system's numbers.

#include <cstdint>
#include <string>
#include <vector>

#include "Native.h"

namespace platform::win32 {

struct NativeDevice;

struct PresentSettings {
    int width;
    int height;
    bool waitForRetrace; // presenting waits for the display's retrace (vsync)
};

bool direct3DAvailable();
unsigned adapterModeCount(std::uint32_t format);
bool adapterMode(std::uint32_t format, unsigned index, unsigned& width, unsigned& height, unsigned& refreshRate);
bool deviceCaps(std::uint32_t& devCaps, std::uint32_t& vertexShaderVersion);

// The device always presents into the window; a full screen is the window grown to
// cover the monitor, with the picture scaled to fit it.
NativeDevice* createNativeDevice(NativeWindow* window, std::uint32_t behaviour, const PresentSettings& settings,
                                 long& result);
void releaseNativeDevice(NativeDevice* device);
long testCooperativeLevel(NativeDevice* device);
long resetNativeDevice(NativeDevice* device, const PresentSettings& settings);
// False once the window has changed size since the device was made or reset: its
// back buffer no longer matches and a reset makes it so.
bool backBufferFitsWindow(NativeDevice* device);
long clearTarget(NativeDevice* device, std::uint32_t color);
long beginScene(NativeDevice* device);
long endScene(NativeDevice* device);
long present(NativeDevice* device);
long setRenderState(NativeDevice* device, std::uint32_t state, std::uint32_t value);
// A fan of pre-transformed coloured vertices: x, y, z, rhw as floats, then the colour.
long drawTriangleFan(NativeDevice* device, const void* vertices, unsigned primitiveCount);
// The back buffer as 0xAARRGGBB, row by row.
bool readBackBuffer(NativeDevice* device, std::vector<std::uint32_t>& pixels, int& width, int& height);
// Copies the frame about to be presented, on the graphics card; the copy is read
// back only when asked for. A reset keeps the last one in memory.
bool captureFrame(NativeDevice* device);
bool capturedFrame(NativeDevice* device, std::vector<std::uint32_t>& pixels, int& width, int& height);
// The system's own device object, for D3DX.
void* systemDevice(NativeDevice* device);

// --- D3DX: compiled once per runtime flavour ---------------------------------------

// A texture from a picture file's bytes, read and checked by the game's own reader.
void* createTexture(void* systemDevice, const void* bytes, std::size_t size, unsigned width, unsigned height,
                    std::uint32_t colorKey, unsigned& madeWidth, unsigned& madeHeight, long& result);
void releaseTexture(void* texture);

void* createSprite(void* systemDevice, long& result);
void releaseSprite(void* sprite);
long spriteBegin(void* sprite, std::uint32_t flags);
long spriteEnd(void* sprite);
long spriteSetTransform(void* sprite, const float matrix[16]);
long spriteDraw(void* sprite, void* texture, const long* sourceRect, std::uint32_t color);
long spriteLost(void* sprite);
long spriteReset(void* sprite);

void* createFont(void* systemDevice, int height, unsigned width, unsigned weight, unsigned mipLevels, bool italic,
                 std::uint32_t charSet, std::uint32_t outputPrecision, std::uint32_t quality, std::uint32_t pitchAndFamily,
                 const char* faceName, long& result);
void releaseFont(void* font);
// rect is left, top, right, bottom and is updated by DT_CALCRECT.
int fontDrawText(void* font, void* sprite, const char* text, int count, long rect[4], std::uint32_t format,
                 std::uint32_t color);
long fontLost(void* font);
long fontReset(void* font);
// The face the system actually chose for the font.
std::string fontFaceName(void* font);

} // namespace platform::win32
