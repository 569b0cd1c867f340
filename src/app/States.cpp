/*
 * Builds every screen of the game and adds each one to the game as a state. All of them share the
 * graphics, input and audio pointers that the game hands out, and the game-over and complete
 * screens also get the player.
 */
#include "States.h"

#include "levels/Levels.h"
#include "screens/CompleteScreen.h"
#include "screens/CreditScreen.h"
#include "screens/FrontEnd.h"
#include "screens/GameOverScreen.h"
#include "screens/HighScoreScreen.h"
#include "screens/InstructionsScreen.h"
#include "screens/LogoScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/SubLogoScreen.h"

namespace app {

// main passes this function to the Grocerush constructor. Each state is created with new and given
// to addState, so the order of these calls is the order in which the states are added.
void makeAllStates(Grocerush& game)
{
    Graphics* g = game.getGraphics();
    Input* in = game.getInput();
    Audio* a = game.getAudio();
    Player* p = game.getPlayer();
    game.addState(new FrontEnd(g, in, a, &game));
    game.addState(new LogoScreen(g, in, a, &game));
    game.addState(new SubLogoScreen(g, in, a, &game));
    game.addState(new CreditScreen(g, in, a, &game));
    game.addState(new InstructionsScreen(g, in, a, &game));
    game.addState(new GameOverScreen(g, in, a, p, &game));
    game.addState(new CompleteScreen(g, in, a, p, &game));
    game.addState(new HighScoreScreen(g, in, a, &game));
    // The level states go in after every screen and before the options screen.
    addLevels(game);
    // Last, so that over a level it is drawn on top.
    game.addState(new OptionsScreen(g, in, a, &game));
}

} // namespace app
