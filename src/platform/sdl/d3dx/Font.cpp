/*
 * Creates D3DX fonts and draws their text with SDL_ttf. A face name is first resolved to a font
 * file, through fontconfig or, in the browser, through a fixed mapping, and the file is opened so
 * its cell height equals the requested pixel height. Bytes 32 to 255 are then rendered once into a
 * single ARGB atlas surface. DrawTextA splits text into lines at newlines and, on request, at word
 * breaks; it then either reports the measured rectangle or sends one clipped quad per glyph
 * through a sprite. The atlas is uploaded as a texture on the device's renderer and made again
 * only when that renderer changes.
 */
#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif
#include <limits.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "../../Files.h"
#include "../../common/FontFaces.h"
#include "D3DXInternal.h"

namespace platform::sdl {

namespace {

// What findFont resolved: the file and its names, plus the face index inside that file. The two
// cut flags tell D3DXCreateFontA whether SDL_ttf must fake bold or italic.
struct FaceMatch {
    FontMatch names;
    int index = 0;
    bool boldCut = false;   // the file is a bold face already
    bool italicCut = false; // the file is an italic face already
};

#ifdef __EMSCRIPTEN__
// The browser has no fontconfig: the page carries the fonts the faces are mapped to
// beside the font settings (resources/fonts), and DejaVu Sans for faces nobody has, as
// fontconfig's defaults would choose on Linux.
bool findFont(const char* faceName, bool bold, bool, FaceMatch& out)
{
    const common::FaceMapping* mapping = common::faceMapping(faceName);
    // A face with no mapping falls back to DejaVu Sans Book. The bold file is used only when bold
    // was asked for and the mapping has one. The italic argument is ignored, and this version
    // always succeeds.
    const bool boldFile = mapping && bold && mapping->boldFile;
    out.names.family = mapping ? mapping->faces[0] : "DejaVu Sans";
    out.names.style = boldFile ? "Bold" : mapping ? mapping->style : "Book";
    out.names.file = nativePath(std::string("resources\\fonts\\") + (boldFile ? mapping->boldFile : mapping ? mapping->file : "DejaVuSans.ttf"));
    out.boldCut = boldFile || out.names.style.find("Bold") != std::string::npos;
    out.italicCut = out.names.style.find("Italic") != std::string::npos;
    return true;
}
#else
// The game's own face names are mapped to free fonts by this file.
const char* const fontSettingsFile = "resources\\fonts\\fonts.conf";

FcConfig* fontConfig()
{
    // Built once, by the first call. The game's settings are parsed on top of the system
    // configuration; if realpath fails they are skipped and only the system fonts apply. A null
    // config makes findFont fail.
    static FcConfig* config = [] {
        FcConfig* c = FcInitLoadConfigAndFonts();
        // fontconfig resolves a relative path against its own folder, so hand it the full one.
        char absolute[PATH_MAX];
        if (c && realpath(nativePath(fontSettingsFile).c_str(), absolute)) {
            FcConfigParseAndLoad(c, reinterpret_cast<const FcChar8*>(absolute), FcFalse);
        }
        return c;
    }();
    return config;
}

bool findFont(const char* faceName, bool bold, bool italic, FaceMatch& out)
{
    FcConfig* config = fontConfig();
    if (!config) return false;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(faceName ? faceName : ""));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // The config's substitutions and the defaults must be applied to the pattern before matching;
    // FcFontMatch expects a fully substituted pattern.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* value = nullptr;
    // The strings point into `match`, so they are copied into std::string before FcPatternDestroy
    // frees it. A property the match lacks leaves the earlier value, and a missing index leaves 0.
    if (FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch) out.names.file = reinterpret_cast<char*>(value);
    if (FcPatternGetString(match, FC_FAMILY, 0, &value) == FcResultMatch) out.names.family = reinterpret_cast<char*>(value);
    if (FcPatternGetString(match, FC_STYLE, 0, &value) == FcResultMatch) out.names.style = reinterpret_cast<char*>(value);
    FcPatternGetInteger(match, FC_INDEX, 0, &out.index);
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    // Demibold or heavier counts as a bold cut, and any non-roman slant, oblique included, counts
    // as italic.
    out.boldCut = weight >= FC_WEIGHT_DEMIBOLD;
    out.italicCut = slant != FC_SLANT_ROMAN;
    FcPatternDestroy(match);
    return !out.names.file.empty();
}
#endif

// Opens the font so that its cell (ascent plus descent) is exactly `height` pixels,
// which is what a font asked for by height means; whole point sizes at one fixed
// resolution cannot hit every height, so the resolution is searched instead.
TTF_Font* openAtCellHeight(const FaceMatch& match, int height)
{
    // Opening at 72 dpi with the height as the point size gives the height-per-point ratio.
    // Example: height 20 gives a cell of 23, so the search starts at round(72*20/23) = 63 dpi. It
    // then steps by one dpi towards the target for at most 40 tries. On equal error it keeps the
    // size that comes out smaller than asked, so text does not overflow.
    TTF_Font* font = TTF_OpenFontIndexDPI(match.names.file.c_str(), height, match.index, 72, 72);
    if (!font) return nullptr;
    const int atDefault = std::max(1, TTF_FontHeight(font));
    unsigned dpi = static_cast<unsigned>(std::lround(72.0 * height / atDefault));
    unsigned best = dpi;
    int bestError = INT_MAX;
    for (int step = 0; step < 40; ++step) {
        dpi = std::clamp(dpi, 8u, 1000u);
        TTF_SetFontSizeDPI(font, height, dpi, dpi);
        const int got = TTF_FontHeight(font);
        const int error = std::abs(got - height);
        if (error < bestError || (error == bestError && got < height)) {
            bestError = error;
            best = dpi;
        }
        if (got == height) break;
        dpi = got < height ? dpi + 1 : dpi - 1;
    }
    TTF_SetFontSizeDPI(font, height, best, best);
    return font;
}

// The glyph table covers byte values 32 to 255 (224 entries); control bytes below 32 never have a
// glyph.
constexpr int firstChar = 32;
constexpr int charCount = 256 - firstChar;

// `present` means the font provides the glyph and its metrics were read. `cellW` of 0 (a space, or
// a failed render) means nothing is drawn, but `advance` still moves the pen.
struct Glyph {
    bool present = false;
    int advance = 0;
    int originX = 0; // the pen position inside the glyph's cell
    int cellW = 0;
    int atlasX = 0, atlasY = 0;
};

// `end` is exclusive, and `width` is the sum of charWidth over the range, kerning included.
struct Line {
    int begin, end; // character range of the text
    int width;
};

class SdlFont final : public ID3DXFont {
public:
    // `ownSprite` draws text when DrawTextA is given no sprite. The atlas surface is built here;
    // valid() reports whether that worked.
    SdlFont(IDirect3DDevice9* d, TTF_Font* f, const FaceMatch& m) : device(sdlDevice(d)), ttf(f), match(m), ownSprite(d)
    {
        buildAtlas();
        lines.reserve(64);
    }

    ~SdlFont() override
    {
        destroyAtlas();
        if (atlasSurface) SDL_FreeSurface(atlasSurface);
        TTF_CloseFont(ttf);
    }

    bool valid() const { return atlasSurface != nullptr; }

    int DrawTextA(ID3DXSprite* sprite, const char* text, int count, RECT* rect, DWORD format, D3DCOLOR color) override;

    // The glyphs stay uploaded while the renderer they are on lives (a display-mode
    // switch keeps it); they are made again only on a new renderer.
    HRESULT OnLostDevice() override { return S_OK; }

    HRESULT OnResetDevice() override
    {
        // Uploads the atlas again at once if the reset brought a new renderer.
        liveAtlas();
        return S_OK;
    }

    FontMatch Match() const override { return match.names; }

private:
    void destroyAtlas()
    {
        // The texture is destroyed only while the renderer that made it still holds it; otherwise
        // it went with that renderer, and only the pointer is dropped.
        if (atlas && atlasLife && rendererStillHolds(*atlasLife, atlasSerial)) SDL_DestroyTexture(atlas);
        atlas = nullptr;
    }
    void buildAtlas();
    SDL_Texture* liveAtlas();
    void layout(const unsigned char* text, int length, int maxWidth, bool wrap, bool singleLine);
    int charWidth(const unsigned char* text, int i) const;

    SdlDevice* device;
    TTF_Font* ttf;
    FaceMatch match;
    SdlSprite ownSprite;
    int lineHeight = 0;
    std::array<Glyph, charCount> glyphs{};
    SDL_Surface* atlasSurface = nullptr;
    SDL_Texture* atlas = nullptr;
    std::shared_ptr<DeviceLife> atlasLife;
    unsigned atlasSerial = 0;
    std::vector<Line> lines;
};

void SdlFont::buildAtlas()
{
    lineHeight = TTF_FontHeight(ttf);
    const SDL_Color white{255, 255, 255, 255};
    std::array<SDL_Surface*, charCount> rendered{};
    // Glyphs are packed left to right in rows 1024 pixels wide, with a one-pixel gap between
    // glyphs and between rows. Each row is lineHeight + 1 tall.
    const int atlasWidth = 1024;
    int x = 0, y = 0;
    for (int i = 0; i < charCount; ++i) {
        const Uint32 ch = static_cast<Uint32>(firstChar + i);
        // Bytes 127 to 159 are skipped and stay not present.
        if (ch > 126 && ch < 160) continue;
        Glyph& g = glyphs[i];
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (!TTF_GlyphIsProvided32(ttf, ch) || TTF_GlyphMetrics32(ttf, ch, &minx, &maxx, &miny, &maxy, &advance) != 0) {
            continue;
        }
        g.advance = advance;
        // A space gets an advance but no picture.
        SDL_Surface* surface = ch == ' ' ? nullptr : TTF_RenderGlyph32_Blended(ttf, ch, white);
        if (surface) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(surface);
            surface = argb;
        }
        g.present = true;
        if (!surface) continue;
        // A glyph that reaches left of its pen position is rendered shifted right by that much.
        g.originX = minx < 0 ? -minx : 0;
        g.cellW = surface->w;
        if (x + g.cellW + 1 > atlasWidth) {
            x = 0;
            y += lineHeight + 1;
        }
        g.atlasX = x;
        g.atlasY = y;
        x += g.cellW + 1;
        rendered[i] = surface;
    }
    // The height always includes the last row. The fill is transparent white, the same colour the
    // glyphs are rendered in.
    const int atlasHeight = y + lineHeight + 1;
    atlasSurface = SDL_CreateRGBSurfaceWithFormat(0, atlasWidth, atlasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (atlasSurface) SDL_FillRect(atlasSurface, nullptr, 0x00FFFFFF);
    for (int i = 0; i < charCount; ++i) {
        if (!rendered[i]) continue;
        if (atlasSurface) {
            // With blending off, each glyph's alpha is copied as it is instead of being blended
            // onto the transparent fill. The rendered surfaces are freed even when the atlas could
            // not be made.
            SDL_SetSurfaceBlendMode(rendered[i], SDL_BLENDMODE_NONE);
            SDL_Rect to{glyphs[i].atlasX, glyphs[i].atlasY, rendered[i]->w, rendered[i]->h};
            SDL_BlitSurface(rendered[i], nullptr, atlasSurface, &to);
        }
        SDL_FreeSurface(rendered[i]);
    }
}

SDL_Texture* SdlFont::liveAtlas()
{
    const auto& life = device->lifetime();
    // The texture is reused only for the same DeviceLife whose renderer still holds it. Otherwise
    // it is rebuilt from the kept surface, or null when there is no surface or no renderer.
    if (atlas && atlasLife == life && rendererStillHolds(*life, atlasSerial)) return atlas;
    destroyAtlas();
    if (!atlasSurface || !life->renderer) return nullptr;
    atlas = createTexture(life->renderer, atlasSurface);
    atlasLife = life;
    atlasSerial = life->rendererSerial;
    return atlas;
}

int SdlFont::charWidth(const unsigned char* text, int i) const
{
    // Bytes below 32 are zero wide. A missing glyph adds no advance but still gets kerning against
    // a printable previous byte.
    const int c = text[i];
    if (c < firstChar) return 0;
    int width = glyphs[c - firstChar].present ? glyphs[c - firstChar].advance : 0;
    if (i > 0 && text[i - 1] >= firstChar) {
        width += TTF_GetFontKerningSizeGlyphs32(ttf, text[i - 1], static_cast<Uint32>(c));
    }
    return width;
}

void SdlFont::layout(const unsigned char* text, int length, int maxWidth, bool wrap, bool singleLine)
{
    // Without wrapping, a newline ends a line; in single-line mode it is an ordinary zero-width
    // byte. There is always at least one line, even for empty text.
    lines.clear();
    int lineBegin = 0;
    int width = 0;
    int lastSpace = -1;
    int widthAtSpace = 0;
    for (int i = 0; i < length; ++i) {
        const unsigned char c = text[i];
        if (c == '\n' && !singleLine) {
            lines.push_back(Line{lineBegin, i, width});
            lineBegin = i + 1;
            width = 0;
            lastSpace = -1;
            continue;
        }
        const int w = charWidth(text, i);
        // Example, with every advance 10 and a box 50 wide, for "ab cd ef": at 'e' the width would
        // reach 70 and the last space is at 5, so the first line is 0..5 with width 50 and the
        // second starts at 6. A word with no earlier space on its line stays whole and overflows
        // the box.
        if (wrap && c != ' ' && width + w > maxWidth && lastSpace >= lineBegin) {
            // Break at the last space; the space itself is dropped.
            lines.push_back(Line{lineBegin, lastSpace, widthAtSpace});
            lineBegin = lastSpace + 1;
            width = 0;
            // The width of the characters already past the break is measured again, because
            // kerning is taken per pair.
            for (int j = lineBegin; j < i; ++j) width += charWidth(text, j);
            lastSpace = -1;
        }
        if (c == ' ') {
            lastSpace = i;
            widthAtSpace = width;
        }
        width += w;
    }
    lines.push_back(Line{lineBegin, length, width});
}

int SdlFont::DrawTextA(ID3DXSprite* sprite, const char* text, int count, RECT* rect, DWORD format, D3DCOLOR color)
{
    if (!text || !rect) return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    // A negative count means the text ends at its NUL.
    int length = count < 0 ? static_cast<int>(std::strlen(text)) : count;
    const int boxWidth = rect->right - rect->left;
    layout(bytes, length, boxWidth, (format & DT_WORDBREAK) != 0, (format & DT_SINGLELINE) != 0);
    const int textHeight = static_cast<int>(lines.size()) * lineHeight;
    int maxWidth = 0;
    for (const Line& line : lines) maxWidth = std::max(maxWidth, line.width);

    // Measuring changes only the rectangle and returns the height (lines times lineHeight).
    // Example: left 0, right 100 and width 40, centred, become 30..70.
    if (format & DT_CALCRECT) {
        if (format & DT_CENTER) {
            // Measured text stays centred where it would be drawn.
            const int middle = (rect->left + rect->right) / 2;
            rect->left = middle - maxWidth / 2;
            rect->right = rect->left + maxWidth;
        } else if (format & DT_RIGHT) {
            rect->left = rect->right - maxWidth;
        } else {
            rect->right = rect->left + maxWidth;
        }
        rect->bottom = rect->top + textHeight;
        return textHeight;
    }

    SDL_Texture* texture = liveAtlas();
    if (!texture) return textHeight;
    // A caller's sprite that is already batching receives the glyphs under its own transform.
    // Otherwise Begin and End happen here; a caller's sprite that is not batching keeps its
    // current transform, and only the font's own sprite is reset to identity.
    SdlSprite* target = sprite ? static_cast<SdlSprite*>(sprite) : &ownSprite;
    const bool own = !sprite || !target->inBatch();
    if (own) {
        if (!sprite) {
            D3DXMATRIX identity;
            target->SetTransform(D3DXMatrixIdentity(&identity));
        }
        target->Begin(D3DXSPRITE_ALPHABLEND);
    }
    float top = static_cast<float>(rect->top);
    // Vertical centring and bottom alignment apply only to single-line text; other text starts at
    // the rectangle's top.
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) top = (rect->top + rect->bottom - textHeight) / 2.0f;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) top = static_cast<float>(rect->bottom - textHeight);
    const bool clip = (format & DT_NOCLIP) == 0;
    const float clipL = static_cast<float>(rect->left), clipR = static_cast<float>(rect->right);
    const float clipT = static_cast<float>(rect->top), clipB = static_cast<float>(rect->bottom);
    const float texW = static_cast<float>(atlasSurface->w), texH = static_cast<float>(atlasSurface->h);
    for (const Line& line : lines) {
        float pen = static_cast<float>(rect->left);
        // The centred pen is floored to a whole pixel.
        if (format & DT_CENTER) pen = std::floor((rect->left + rect->right - line.width) / 2.0f);
        else if (format & DT_RIGHT) pen = static_cast<float>(rect->right - line.width);
        for (int i = line.begin; i < line.end; ++i) {
            const int c = bytes[i];
            if (c < firstChar) continue;
            // Kerning is charWidth minus the bare advance, and only between characters on the same
            // line.
            const int kerning = i > line.begin ? charWidth(bytes, i) - glyphs[c - firstChar].advance : 0;
            pen += static_cast<float>(kerning);
            const Glyph& g = glyphs[c - firstChar];
            if (g.present && g.cellW > 0) {
                // The quad starts `originX` left of the pen, because the glyph was rendered
                // shifted right by that much.
                float x0 = pen - static_cast<float>(g.originX), x1 = x0 + static_cast<float>(g.cellW);
                float y0 = top, y1 = top + static_cast<float>(lineHeight);
                float u0 = static_cast<float>(g.atlasX), u1 = u0 + static_cast<float>(g.cellW);
                float v0 = static_cast<float>(g.atlasY), v1 = v0 + static_cast<float>(lineHeight);
                bool visible = true;
                if (clip) {
                    // u and v are in texels at one texel per pixel, so clipping trims the quad and
                    // its source by the same amount.
                    if (x0 < clipL) { u0 += clipL - x0; x0 = clipL; }
                    if (x1 > clipR) { u1 -= x1 - clipR; x1 = clipR; }
                    if (y0 < clipT) { v0 += clipT - y0; y0 = clipT; }
                    if (y1 > clipB) { v1 -= y1 - clipB; y1 = clipB; }
                    visible = x1 > x0 && y1 > y0;
                }
                if (visible) target->drawQuad(texture, texW, texH, x0, y0, x1, y1, u0, v0, u1, v1, color);
            }
            // The advance applies even when the glyph was clipped away or has no picture.
            if (g.present) pen += static_cast<float>(g.advance);
        }
        top += static_cast<float>(lineHeight);
    }
    if (own) target->End();
    return textHeight;
}

} // namespace

FontMatch resolveFontMatch(const char* faceName, bool bold, bool italic)
{
    FaceMatch match;
    // findFont's result is ignored: on failure, whatever it had already filled in, possibly
    // nothing, is returned.
    findFont(faceName, bold, italic, match);
    return match.names;
}

} // namespace platform::sdl

platform::FontMatch platform::resolveFont(const char* faceName, bool bold, bool italic)
{
    return sdl::resolveFontMatch(faceName, bold, italic);
}

HRESULT D3DXCreateFontA(IDirect3DDevice9* device, int height, UINT, UINT weight, UINT, bool italic, DWORD, DWORD, DWORD,
                        DWORD, const char* faceName, std::unique_ptr<ID3DXFont>& font)
{
    using namespace platform::sdl;
    font.reset();
    if (!device || height <= 0) return D3DERR_INVALIDCALL;
    // SDL_ttf is started on the first font made.
    if (!TTF_WasInit() && TTF_Init() != 0) return E_FAIL;
    // A weight of 600 or more asks for bold.
    const bool bold = weight >= 600;
    FaceMatch match;
    if (!findFont(faceName, bold, italic, match)) return D3DXERR_INVALIDDATA;
    TTF_Font* ttf = openAtCellHeight(match, height);
    if (!ttf) return D3DXERR_INVALIDDATA;
    int style = TTF_STYLE_NORMAL;
    // Faces without a bold or italic cut are given one, as the system would.
    if (bold && !match.boldCut) style |= TTF_STYLE_BOLD;
    if (italic && !match.italicCut) style |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(ttf, style);
    TTF_SetFontHinting(ttf, TTF_HINTING_LIGHT);
    // From here the SdlFont owns `ttf` and closes it when destroyed, including on the failure
    // return below.
    auto created = std::make_unique<SdlFont>(device, ttf, match);
    // Fails when the atlas surface could not be allocated.
    if (!created->valid()) return E_OUTOFMEMORY;
    font = std::move(created);
    return S_OK;
}
