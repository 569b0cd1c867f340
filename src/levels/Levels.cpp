/*
 * Builds the ten level states and hands them to the game in order, Level1 first, each sharing the
 * game's graphics, input, audio and player.
 */
#include "Levels.h"
#include "Level1.h"
#include "Level2.h"
#include "Level3.h"
#include "Level4.h"
#include "Level5.h"
#include "Level6.h"
#include "Level7.h"
#include "Level8.h"
#include "Level9.h"
#include "Level10.h"

void addLevels(Grocerush& game)
{
    Graphics* g = game.getGraphics();
    Input* in = game.getInput();
    Audio* a = game.getAudio();
    Player* p = game.getPlayer();
    // One WeighingProgress goes to both Level3 and Level6, and one TallyProgress to both Level9
    // and Level10, so each pair reads and writes the same object.
    auto weighing = std::make_shared<levelsNS::WeighingProgress>();
    auto tally = std::make_shared<levelsNS::TallyProgress>();
    // The game is passed twice: once as its Game base and once as the Grocerush itself.
    game.addState(new Level1(g, &game, in, a, p, &game));
    game.addState(new Level2(g, &game, in, a, p, &game));
    game.addState(new Level3(weighing, g, &game, in, a, p, &game));
    game.addState(new Level4(g, &game, in, a, p, &game));
    game.addState(new Level5(g, &game, in, a, p, &game));
    game.addState(new Level6(weighing, g, &game, in, a, p, &game));
    game.addState(new Level7(g, &game, in, a, p, &game));
    game.addState(new Level8(g, &game, in, a, p, &game));
    game.addState(new Level9(tally, g, &game, in, a, p, &game));
    game.addState(new Level10(tally, g, &game, in, a, p, &game));
}
