/*
 * Loads picture files into SDL textures for the Direct3D-style texture call, decoding each file
 * once per path, colour key and size and sharing the result through the device's picture table.
 * D3DXCreateTextureFromFileExA looks up or fills that table: decodePicture turns the file into
 * ARGB8888 pixels, createTexture uploads them, and each caller gets its own SdlTexture holding the
 * shared picture. SdlTexture::live hands out the texture only while the device's generation still
 * equals the one recorded when the holder was made, and nullptr once it has changed.
 */
#include <SDL_image.h>

#include <string>

#include "../../Files.h"
#include "../../PictureFile.h"
#include "D3DXInternal.h"

namespace platform::sdl {

SdlTexture::SdlTexture(std::shared_ptr<DeviceLife> l, std::shared_ptr<SharedPicture> p)
    : life(std::move(l)), picture(std::move(p)), generation(life->generation)
{
}

SDL_Texture* SdlTexture::live() const { return life->generation == generation ? picture->texture() : nullptr; }

// Returns nullptr when the renderer cannot make the texture; the surface stays the caller's to
// free either way. The blend mode lets the alpha cleared by the colour key show through.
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

// Counts every call to decodePicture, failed ones included; picturesDecoded reports it, so tests
// can see whether the shared table was used.
unsigned long decodeCount = 0;

// The picture file as ARGB8888 pixels at the asked size (0 x 0: its own), with every
// pixel of exactly the key colour made fully transparent.
HRESULT decodePicture(const std::string& path, UINT width, UINT height, D3DCOLOR colorKey, SDL_Surface*& picture)
{
    picture = nullptr;
    ++decodeCount;
    std::string bytes, problem;
    unsigned declaredWidth = 0, declaredHeight = 0;
    if (!platform::readPicture(path, bytes, declaredWidth, declaredHeight, problem)) return D3DXERR_INVALIDDATA;
    // The bytes are read as PNG whatever the file is called; the loader closes the memory stream
    // itself (freesrc 1), and bytes outlives the load.
    SDL_Surface* loaded = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG");
    if (!loaded) return D3DXERR_INVALIDDATA;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return E_OUTOFMEMORY;
    // Resizing happens only when both asked sides are nonzero and one of them differs; 0 x 64
    // keeps the file's own size.
    if (width && height && (static_cast<int>(width) != argb->w || static_cast<int>(height) != argb->h)) {
        SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                                            SDL_PIXELFORMAT_ARGB8888);
        if (!sized) {
            SDL_FreeSurface(argb);
            return E_OUTOFMEMORY;
        }
        // Without this the blit would blend onto the new surface instead of copying the source's
        // alpha as it is.
        SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(argb, nullptr, sized, nullptr);
        SDL_FreeSurface(argb);
        argb = sized;
    }
    if (colorKey != 0) {
        // Only the exact key colour goes; near misses are the artist's and stay.
        for (int y = 0; y < argb->h; ++y) {
            // Rows are reached through pitch, which may be wider than w * 4 bytes.
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                // The whole 32-bit value, alpha byte included, must match; a match becomes 0,
                // fully transparent black.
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
    // operator[] adds an empty slot for a new key, and every failure below erases it so no empty
    // entry stays behind. For path P, key colour 0 and size 64 x 64 the key is P, "0" and "64x64"
    // joined by line breaks.
    auto& shared = sdl->pictures[key];
    // A slot whose picture no longer has a texture is decoded and uploaded again; the old picture
    // is dropped first.
    if (!shared || !shared->texture()) {
        shared.reset();
        SDL_Surface* argb = nullptr;
        const HRESULT decoded = platform::sdl::decodePicture(path, width, height, colorKey, argb);
        if (FAILED(decoded)) {
            sdl->pictures.erase(key);
            return decoded;
        }
        SDL_Texture* sdlTexture = platform::sdl::createTexture(sdl->renderer(), argb);
        // The size is read before the surface is freed; info reports this size, so a resized
        // picture reports the asked size, not the file's.
        const UINT w = static_cast<UINT>(argb->w), h = static_cast<UINT>(argb->h);
        SDL_FreeSurface(argb);
        if (!sdlTexture) {
            sdl->pictures.erase(key);
            return E_OUTOFMEMORY;
        }
        shared = std::make_shared<platform::sdl::SharedPicture>(sdl->lifetime(), sdlTexture, w, h);
    }
    if (info) *info = D3DXIMAGE_INFO{shared->width(), shared->height()};
    // Each call yields a new holder over the same shared picture, stamped with the device's
    // current lifetime.
    texture = std::make_unique<platform::sdl::SdlTexture>(sdl->lifetime(), shared);
    return S_OK;
}
