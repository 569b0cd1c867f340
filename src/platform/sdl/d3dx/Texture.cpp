#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "../../Files.h"
#include "D3DXInternal.h"

// SDL_image and SDL_ttf are linked with the program: nothing can be missing here.
std::string platform::missingDrawingRuntime() { return {}; }

namespace platform::sdl {

SdlTexture::SdlTexture(std::shared_ptr<DeviceLife> l, std::shared_ptr<SharedPicture> p)
    : life(std::move(l)), picture(std::move(p)), generation(life->generation)
{
}

SDL_Texture* SdlTexture::live() const { return life->generation == generation ? picture->texture() : nullptr; }

SDL_Texture* createTexture(SDL_Renderer* renderer, const SDL_Surface* argb)
{
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, argb->w, argb->h);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

namespace {

unsigned long decodeCount = 0;

std::uint32_t readBigEndian(const unsigned char* p)
{
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16)
           | (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

// The size a PNG declares in its first chunk, whatever it is; false for anything else.
bool pngHeader(const std::string& path, std::uint32_t& width, std::uint32_t& height)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char head[24];
    const bool read = std::fread(head, 1, sizeof head, f) == sizeof head;
    std::fclose(f);
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!read || std::memcmp(head, signature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    width = readBigEndian(head + 16);
    height = readBigEndian(head + 20);
    return true;
}

// Largest picture the renderer can hold. A renderer without a limit of its own (the
// software one) gets the usual limit of graphics cards, far above any picture of the game.
void textureLimit(SDL_Renderer* renderer, std::uint32_t& width, std::uint32_t& height)
{
    constexpr std::uint32_t USUAL_LIMIT = 16384;
    SDL_RendererInfo info{};
    const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
    width = known && info.max_texture_width > 0 ? static_cast<std::uint32_t>(info.max_texture_width) : USUAL_LIMIT;
    height = known && info.max_texture_height > 0 ? static_cast<std::uint32_t>(info.max_texture_height) : USUAL_LIMIT;
}

// A picture declaring a size no texture can have is refused from its header: decoding
// it first would ask for gigabytes and stall the game before failing anyway.
bool tooLarge(SDL_Renderer* renderer, const std::string& path)
{
    std::uint32_t w = 0, h = 0;
    if (!pngHeader(path, w, h)) return false;
    std::uint32_t maxW = 0, maxH = 0;
    textureLimit(renderer, maxW, maxH);
    if (w <= maxW && h <= maxH) return false;
    std::fprintf(stderr, "Picture %s declares %u x %u pixels, more than the %u x %u a texture can hold; not loaded.\n",
                 path.c_str(), static_cast<unsigned>(w), static_cast<unsigned>(h), static_cast<unsigned>(maxW),
                 static_cast<unsigned>(maxH));
    return true;
}

// The picture file as ARGB8888 pixels at the asked size (0 x 0: its own), with every
// pixel of exactly the key colour made fully transparent.
HRESULT decodePicture(const std::string& path, UINT width, UINT height, D3DCOLOR colorKey, SDL_Surface*& picture)
{
    picture = nullptr;
    ++decodeCount;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return D3DXERR_INVALIDDATA;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return E_OUTOFMEMORY;
    if (width && height && (static_cast<int>(width) != argb->w || static_cast<int>(height) != argb->h)) {
        SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                                            SDL_PIXELFORMAT_ARGB8888);
        if (!sized) {
            SDL_FreeSurface(argb);
            return E_OUTOFMEMORY;
        }
        SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(argb, nullptr, sized, nullptr);
        SDL_FreeSurface(argb);
        argb = sized;
    }
    if (colorKey != 0) {
        // Only the exact key colour goes; near misses are the artist's and stay.
        for (int y = 0; y < argb->h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                if (row[x] == colorKey) row[x] = 0;
            }
        }
    }
    picture = argb;
    return S_OK;
}

} // namespace

unsigned long picturesDecoded() { return decodeCount; }

} // namespace platform::sdl

HRESULT D3DXGetImageInfoFromFileA(const char* file, D3DXIMAGE_INFO* info)
{
    if (!file || !info) return D3DERR_INVALIDCALL;
    const std::string path = platform::nativePath(file);
    // A PNG says its size in its first chunk: reading that avoids decoding the picture
    // twice, and never decodes one that declares a size no texture can have.
    std::uint32_t w = 0, h = 0;
    if (platform::sdl::pngHeader(path, w, h)) {
        if (w == 0 || h == 0) return D3DXERR_INVALIDDATA;
        info->Width = w;
        info->Height = h;
        return S_OK;
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) return D3DXERR_INVALIDDATA;
    info->Width = static_cast<UINT>(surface->w);
    info->Height = static_cast<UINT>(surface->h);
    SDL_FreeSurface(surface);
    return S_OK;
}

HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice9* device, const char* file, UINT width, UINT height, D3DCOLOR colorKey,
                                     D3DXIMAGE_INFO* info, std::unique_ptr<IDirect3DTexture9>& texture)
{
    texture.reset();
    if (!device || !file) return D3DERR_INVALIDCALL;
    platform::sdl::SdlDevice* sdl = platform::sdl::sdlDevice(device);
    if (!sdl->renderer()) return D3DERR_INVALIDCALL;
    const std::string path = platform::nativePath(file);
    // However many holders load a file, and however often a reset has them load it
    // again, it is decoded and uploaded once.
    const std::string key = path + '\n' + std::to_string(colorKey) + '\n' + std::to_string(width) + 'x' + std::to_string(height);
    auto& shared = sdl->pictures[key];
    if (!shared || !shared->texture()) {
        shared.reset();
        if (platform::sdl::tooLarge(sdl->renderer(), path)) {
            sdl->pictures.erase(key);
            return D3DXERR_INVALIDDATA;
        }
        SDL_Surface* argb = nullptr;
        const HRESULT decoded = platform::sdl::decodePicture(path, width, height, colorKey, argb);
        if (FAILED(decoded)) {
            sdl->pictures.erase(key);
            return decoded;
        }
        SDL_Texture* sdlTexture = platform::sdl::createTexture(sdl->renderer(), argb);
        const UINT w = static_cast<UINT>(argb->w), h = static_cast<UINT>(argb->h);
        SDL_FreeSurface(argb);
        if (!sdlTexture) {
            sdl->pictures.erase(key);
            return E_OUTOFMEMORY;
        }
        shared = std::make_shared<platform::sdl::SharedPicture>(sdl->lifetime(), sdlTexture, w, h);
    }
    if (info) *info = D3DXIMAGE_INFO{shared->width(), shared->height()};
    texture = std::make_unique<platform::sdl::SdlTexture>(sdl->lifetime(), shared);
    return S_OK;
}
