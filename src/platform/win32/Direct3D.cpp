/*
 * Puts the Direct3D 9 calls the game uses on top of a native Win32 device reached through plain
 * functions. Direct3DCreate9 yields Win32Direct3D, which answers adapter questions for the default
 * adapter only and makes a Win32Device around the native device. The device counts its successful
 * resets in generation; vertex buffers carry the generation they were made in and are refused for
 * drawing after a reset. simulateDeviceLoss makes TestCooperativeLevel report a lost device for a
 * number of calls and then ask for a reset. The rest reads back or captures frames and writes them
 * as PNG files with a small built-in encoder.
 */
#include "Win32Device.h"

#include <cstdio>
#include <algorithm>
#include <cstring>

#include "../Files.h"

namespace platform::win32 {

namespace {

HRESULT result(long value) { return static_cast<HRESULT>(value); }

// A zero back-buffer side takes a default: 0 x 600 becomes 1024 x 600. Any interval but immediate
// asks for waiting on the display.
PresentSettings settingsOf(const D3DPRESENT_PARAMETERS& p)
{
    return PresentSettings{p.BackBufferWidth ? static_cast<int>(p.BackBufferWidth) : 1024,
                           p.BackBufferHeight ? static_cast<int>(p.BackBufferHeight) : 768,
                           p.PresentationInterval != D3DPRESENT_INTERVAL_IMMEDIATE};
}

class Win32Direct3D final : public IDirect3D9 {
public:
    UINT GetAdapterModeCount(UINT adapter, D3DFORMAT format) override
    {
        return adapter == D3DADAPTER_DEFAULT ? adapterModeCount(format) : 0;
    }

    HRESULT EnumAdapterModes(UINT adapter, D3DFORMAT format, UINT mode, D3DDISPLAYMODE* displayMode) override
    {
        if (adapter != D3DADAPTER_DEFAULT || !displayMode) return D3DERR_INVALIDCALL;
        unsigned w = 0, h = 0, refresh = 0;
        if (!adapterMode(format, mode, w, h, refresh)) return D3DERR_INVALIDCALL;
        *displayMode = D3DDISPLAYMODE{w, h, refresh, format};
        return S_OK;
    }

    HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE, D3DCAPS9* caps) override
    {
        if (adapter != D3DADAPTER_DEFAULT || !caps) return D3DERR_INVALIDCALL;
        std::uint32_t devCaps = 0, vertexShader = 0;
        if (!deviceCaps(devCaps, vertexShader)) return D3DERR_NOTAVAILABLE;
        caps->DevCaps = devCaps;
        caps->VertexShaderVersion = vertexShader;
        return S_OK;
    }

    HRESULT CreateDevice(UINT adapter, D3DDEVTYPE, HWND focusWindow, DWORD behaviour, D3DPRESENT_PARAMETERS* parameters,
                         std::unique_ptr<IDirect3DDevice9>& device) override
    {
        device.reset();
        if (adapter != D3DADAPTER_DEFAULT || !parameters) return D3DERR_INVALIDCALL;
        // The device window wins over the focus window; a window without a native handle is
        // refused.
        HWND window = parameters->hDeviceWindow ? parameters->hDeviceWindow : focusWindow;
        if (!common::nativeWindow(window)) return D3DERR_INVALIDCALL;
        // Full screen is set on the window before the native device is made, so the device sees
        // its final size.
        if (!parameters->Windowed) platform::setFullscreen(window, true);
        long hr = 0;
        NativeDevice* made = createNativeDevice(common::nativeWindow(window), behaviour, settingsOf(*parameters), hr);
        // A failed creation that left hr at a success value still reports failure, never S_OK
        // without a device.
        if (!made) return FAILED(result(hr)) ? result(hr) : D3DERR_NOTAVAILABLE;
        device = std::make_unique<Win32Device>(window, made, *parameters);
        return S_OK;
    }
};

} // namespace

Win32Device::Win32Device(HWND w, NativeDevice* n, const D3DPRESENT_PARAMETERS& p) : window(w), native(n), parameters(p) {}

Win32Device::~Win32Device() { releaseNativeDevice(native); }

HRESULT Win32Device::TestCooperativeLevel()
{
    // Simulated loss comes first: each call uses up one count and leaves needsReset set. With a
    // count of 2 the calls give lost, lost, then not-reset until Reset succeeds.
    if (simulatedLostTests > 0) {
        --simulatedLostTests;
        needsReset = true;
        return D3DERR_DEVICELOST;
    }
    const HRESULT real = result(testCooperativeLevel(native));
    // Real loss states pass through as they are; only a working device is checked further.
    if (real == D3DERR_DEVICELOST || real == D3DERR_DEVICENOTRESET) return real;
    // A back buffer that no longer matches the window asks for a reset even though the native
    // device is fine.
    if (needsReset || (SUCCEEDED(real) && !backBufferFitsWindow(native))) return D3DERR_DEVICENOTRESET;
    return real;
}

HRESULT Win32Device::Reset(D3DPRESENT_PARAMETERS* p)
{
    if (!p) return D3DERR_INVALIDCALL;
    // The new parameters are kept even when the native reset fails.
    parameters = *p;
    // A full screen is the window over the whole monitor; the back buffer keeps the
    // game's size and is scaled when presented.
    platform::setFullscreen(window, !parameters.Windowed);
    // Only a windowed device sizes the window's client area to the back buffer.
    if (parameters.Windowed) {
        platform::setClientSize(window, static_cast<int>(parameters.BackBufferWidth),
                                static_cast<int>(parameters.BackBufferHeight));
    }
    const HRESULT hr = result(resetNativeDevice(native, settingsOf(parameters)));
    // Only a successful reset starts a new generation and clears any simulated loss; after a
    // failure TestCooperativeLevel still asks for a reset.
    if (SUCCEEDED(hr)) {
        ++generation;
        simulatedLostTests = 0;
        needsReset = false;
    }
    return hr;
}

HRESULT Win32Device::Clear(DWORD flags, D3DCOLOR color, float, DWORD)
{
    // Depth and stencil clears, the z value and the stencil value are ignored; without the target
    // flag nothing happens.
    if (!(flags & D3DCLEAR_TARGET)) return S_OK;
    return result(clearTarget(native, color));
}

HRESULT Win32Device::BeginScene() { return result(beginScene(native)); }

HRESULT Win32Device::EndScene() { return result(endScene(native)); }

HRESULT Win32Device::Present()
{
    if (capturing) captureFrame(native);
    return result(present(native));
}

HRESULT Win32Device::SetRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    return result(setRenderState(native, state, value));
}

HRESULT Win32Device::CreateVertexBuffer(UINT length, DWORD, DWORD, std::unique_ptr<IDirect3DVertexBuffer9>& buffer)
{
    buffer.reset();
    if (length == 0) return D3DERR_INVALIDCALL;
    buffer = std::make_unique<IDirect3DVertexBuffer9>(length);
    // The buffer is tied to the generation at its making, which DrawTriangleFan checks.
    buffer->generation = generation;
    return S_OK;
}

HRESULT Win32Device::DrawTriangleFan(const IDirect3DVertexBuffer9& buffer, UINT startVertex, UINT primitiveCount)
{
    // A buffer made before the last reset is gone, as a default-pool buffer would be.
    if (buffer.generation != generation) return D3DERR_INVALIDCALL;
    // A fan of n triangles uses n + 2 vertices: 3 triangles from vertex 1 need vertices 1 to 5,
    // that is 6 vertices' worth of bytes.
    const UINT vertexCount = primitiveCount + 2;
    const auto& bytes = buffer.contents();
    if ((startVertex + vertexCount) * sizeof(D3DVERTEX_XYZRHW_DIFFUSE) > bytes.size()) return D3DERR_INVALIDCALL;
    return result(drawTriangleFan(native, bytes.data() + startVertex * sizeof(D3DVERTEX_XYZRHW_DIFFUSE), primitiveCount));
}

bool Win32Device::readPixels(std::vector<std::uint32_t>& pixels, int& width, int& height)
{
    return readBackBuffer(native, pixels, width, height);
}

bool Win32Device::lastFrame(std::vector<std::uint32_t>& pixels, int& width, int& height)
{
    return capturedFrame(native, pixels, width, height);
}

} // namespace platform::win32

std::unique_ptr<IDirect3D9> Direct3DCreate9(UINT sdkVersion)
{
    if (sdkVersion != D3D_SDK_VERSION || !platform::win32::direct3DAvailable()) return nullptr;
    return std::make_unique<platform::win32::Win32Direct3D>();
}

HRESULT IDirect3DVertexBuffer9::Fill(const void* source, UINT bytes)
{
    // Copies into the start of the buffer; bytes past the copied length keep their earlier
    // contents.
    if (!source || bytes > data.size()) return D3DERR_INVALIDCALL;
    std::memcpy(data.data(), source, bytes);
    return S_OK;
}

namespace {

// PNG output needs only a CRC and a zlib stream; stored (uncompressed) blocks make a
// valid stream without a compressor, at the price of size, which screenshots can pay.
std::uint32_t crc32(const unsigned char* data, size_t length, std::uint32_t crc = 0)
{
    // The lookup table is built on the first call and reused after.
    static std::uint32_t table[256];
    static bool made = false;
    if (!made) {
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        made = true;
    }
    // The value is inverted on entry and exit, so passing an earlier result as crc continues that
    // sum over more data.
    crc = ~crc;
    for (size_t i = 0; i < length; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void putBigEndian(std::vector<unsigned char>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// The length written counts only the body; the checksum covers the type and the body but not the
// length.
void chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& body)
{
    putBigEndian(out, static_cast<std::uint32_t>(body.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    putBigEndian(out, crc32(out.data() + start, out.size() - start));
}

} // namespace

namespace platform {

bool readPixels(IDirect3DDevice9& device, std::vector<std::uint32_t>& pixels, int& width, int& height)
{
    return win32::win32Device(&device)->readPixels(pixels, width, height);
}

void captureFrames(IDirect3DDevice9& device, bool enabled) { win32::win32Device(&device)->capturing = enabled; }

bool lastFrame(IDirect3DDevice9& device, std::vector<std::uint32_t>& pixels, int& width, int& height)
{
    return win32::win32Device(&device)->lastFrame(pixels, width, height);
}

bool savePng(const char* file, const std::vector<std::uint32_t>& pixels, int width, int height)
{
    // pixels holds width * height values of 0xAARRGGBB, row after row; extra values are ignored.
    if (!file || width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height) return false;
    // Rows of RGBA with a "no filter" byte in front of each.
    std::vector<unsigned char> raw;
    raw.reserve(static_cast<size_t>(height) * (1 + static_cast<size_t>(width) * 4));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[static_cast<size_t>(y) * width + x];
            // Each pixel goes out in the byte order red, green, blue, alpha.
            raw.push_back(static_cast<unsigned char>(p >> 16));
            raw.push_back(static_cast<unsigned char>(p >> 8));
            raw.push_back(static_cast<unsigned char>(p));
            raw.push_back(static_cast<unsigned char>(p >> 24));
        }
    }
    // The zlib stream is a fixed two-byte header, stored blocks, then the Adler-32 sum of the raw
    // bytes, which this loop computes.
    std::vector<unsigned char> zlib{0x78, 0x01};
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // Stored blocks carry at most 65535 bytes each, so 100000 raw bytes give blocks of 65535 and
    // 34465, the second marked last. The loop runs at least once.
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const size_t length = std::min<size_t>(65535, raw.size() - at);
        const bool last = at + length >= raw.size();
        // The first header byte holds only the last-block flag; the block type bits stay zero,
        // meaning stored.
        zlib.push_back(last ? 1 : 0);
        // The length and its one's complement follow, both low byte first.
        zlib.push_back(static_cast<unsigned char>(length));
        zlib.push_back(static_cast<unsigned char>(length >> 8));
        zlib.push_back(static_cast<unsigned char>(~length));
        zlib.push_back(static_cast<unsigned char>(~length >> 8));
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                    raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        if (last) break;
    }
    // Unlike the block lengths, the checksum is written high byte first.
    putBigEndian(zlib, (b << 16) | a);
    std::vector<unsigned char> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, no interlace
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", zlib);
    chunk(png, "IEND", {});
    // The file name goes through the same path mapping as game files and is opened by its wide
    // form.
    std::FILE* out = _wfopen(win32::wide(platform::nativePath(file)).c_str(), L"wb");
    if (!out) return false;
    const bool ok = std::fwrite(png.data(), 1, png.size(), out) == png.size();
    // A short write or a failing close both count as failure.
    return std::fclose(out) == 0 && ok;
}

void simulateDeviceLoss(IDirect3DDevice9& device, int lostTests)
{
    // needsReset is set as well, so a count of 0 skips the lost reports and goes straight to
    // asking for a reset.
    auto* d = win32::win32Device(&device);
    d->simulatedLostTests = lostTests;
    d->needsReset = true;
}

} // namespace platform
