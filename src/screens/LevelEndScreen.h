#pragma once
// What ends a run, level complete or game over: a picture and a box that shows the
// initials being typed, or being picked with the controller; Enter or START submits
// the trolley's score under them and goes on to the high-score table.

#include <memory>

#include "PadInitials.h"
#include "Screen.h"
#include "actors/Player.h"
#include "engine/Image.h"
#include "engine/Prompt.h"
#include "engine/TextDX.h"
#include "engine/TextureManager.h"

class LevelEndScreen : public Screen {
public:
    struct Pictures {
        const char* file;
        const char* textureFailure;
        const char* pictureFailure;
    };

    LevelEndScreen(Graphics* graphics, Input* input, Audio* audio, Player* player, Grocerush* game, const char* stateName,
                   const Pictures& pictures);
    void initialize() override;
    // The box starts empty: letters typed during the level (O, Y...) are not initials.
    void enter() override;
    void update(float frameTime) override;
    void render() override;
    void leave() override;
    void releaseAll() override;
    void resetAll() override;

protected:
    Player* player;
    Pictures pictures;
    TextureManager pictureTexture;
    Image picture;
    TextureManager scoreBoxTexture;
    Image scoreBox;
    // The run's score on the picture's plate, and under it whether it reaches the table.
    TextDX scoreFont;
    TextDX noteFont;
    void drawScore();
    // Drawn on its own, after the sprite batch, so the initials sit above everything.
    std::unique_ptr<ID3DXFont> nameFont;
    RECT nameRect{450, 640, 0, 0};
    // The keyboard's text and the pad's name are two separate names: whichever the
    // player used last is shown and handed in, never a mixture of both.
    PadInitials padInitials;
    std::string lastText;
    bool lastTextKnown = false;
    std::string shownName() const;
    // On the initials box, in the controls of the device in use: how to enter the
    // letters, and the control that hands them in.
    Prompt entryPrompt, handInPrompt;
};
