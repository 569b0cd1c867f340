/*
 * Four helpers that each run one initialize step for a texture, image, entity or font and turn a
 * false result into a fatal GameError carrying the caller's failure text. Set-up code can call
 * them in a row and stops at the first step that fails. Only loadTexture adds detail, the texture
 * manager's own problem text on a second line.
 */
#include "Loading.h"

#include <string>

#include "engine/GameError.h"

void loadTexture(TextureManager& textures, Graphics* graphics, const char* file, const char* failure)
{
    // The step's own words first, then which file is wrong and how, for the player to mend.
    if (!textures.initialize(graphics, file)) {
        throw GameError(gameErrorNS::FATAL_ERROR, std::string(failure) + "\n" + textures.problem());
    }
}

void initImage(Image& image, Graphics* graphics, int width, int height, int columns, TextureManager& textures,
               const char* failure)
{
    if (!image.initialize(graphics, width, height, columns, &textures)) throw GameError(gameErrorNS::FATAL_ERROR, failure);
}

void initEntity(Entity& entity, Game* game, int width, int height, int columns, TextureManager& textures,
                const char* failure)
{
    if (!entity.initialize(game, width, height, columns, &textures)) throw GameError(gameErrorNS::FATAL_ERROR, failure);
}

void initFont(TextDX& font, Graphics* graphics, int height, const char* face, const char* failure)
{
    if (!font.initialize(graphics, height, false, false, face)) throw GameError(gameErrorNS::FATAL_ERROR, failure);
}
