/*
 * Loads one picture, or every picture named in a ".txt" list, into textures kept in four parallel
 * vectors (names, widths, heights, textures) that always grow together, so slot n of each
 * describes the same picture. initialize fills the slots and loads each one; a picture that fails
 * leaves its slot null, and only the first failure is kept in loadProblem. onLostDevice releases
 * every texture, and onResetDevice loads every slot again from its file name.
 */
#include "TextureManager.h"

#include <cctype>
#include <cstdio>

#include "GameError.h"
#include "platform/Files.h"

TextureManager::TextureManager() : graphics(nullptr), initialized(false), hr(E_FAIL) {}

TextureManager::~TextureManager()
{
    for (auto& texture : textures) texture.reset();
}

bool TextureManager::initialize(Graphics* g, std::string file)
{
    graphics = g;
    // Lowercasing the name first lets "Pics.TXT" be taken as a list: "pics.txt" has ".txt" at 4,
    // which is 8 - 4.
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string listSuffix = ".txt";
    const std::size_t at = file.rfind(listSuffix);
    // The size check keeps size() - 4 from wrapping round for names shorter than the suffix.
    if (file.size() >= listSuffix.size() && at == file.size() - listSuffix.size()) {
        std::string list, why;
        if (platform::readWholeFile(platform::nativePath(file), list, textureManagerNS::MAX_LIST_BYTES, &why) != platform::ReadResult::ok) {
            loadProblem = platform::nativePath(file) + ": " + why;
            return false;
        }
        // Only lines that end in a line feed count; a last unfinished line is left out.
        for (std::size_t start = 0, end; (end = list.find('\n', start)) != std::string::npos; start = end + 1) {
            fileNames.push_back(list.substr(start, end - start));
            widths.push_back(0);
            heights.push_back(0);
            textures.emplace_back();
        }
    } else {
        fileNames.push_back(file);
        widths.push_back(0);
        heights.push_back(0);
        textures.emplace_back();
    }
    // Every slot is tried even after one fails, so the pictures that load are still there to use.
    for (UINT i = 0; i < fileNames.size(); ++i) load(i);
    // Set even on failure, so a device reset still reloads every slot.
    initialized = true;
    return loadProblem.empty();
}

void TextureManager::load(UINT n)
{
    std::string why;
    hr = graphics ? graphics->loadTexture(fileNames[n].c_str(), graphicsNS::TRANSCOLOR, widths[n], heights[n], textures[n], &why)
                  : E_FAIL;
    if (SUCCEEDED(hr)) return;
    textures[n].reset();
    if (!graphics) why = "there is no graphics device to load it on";
    // The first picture that failed is the one the player hears about.
    if (loadProblem.empty()) loadProblem = platform::nativePath(fileNames[n]) + ": " + why;
}

void TextureManager::onLostDevice()
{
    if (!initialized) return;
    try {
        for (auto& texture : textures) texture.reset();
    } catch (...) {
        throw GameError(gameErrorNS::WARNING, "Warning, TextureManager onLostDevice attempted to access an invalid texture.");
    }
}

void TextureManager::onResetDevice()
{
    if (!initialized) return;
    // Only a failure new since the last clean load is printed: with loadProblem already set, later
    // failures stay silent.
    const bool wasWhole = loadProblem.empty();
    for (UINT i = 0; i < fileNames.size(); ++i) load(i);
    // Too late to stop the game for it: the picture is left out, and the player told why.
    if (wasWhole && !loadProblem.empty()) std::fprintf(stderr, "Pictures: %s; it is left out.\n", loadProblem.c_str());
}
