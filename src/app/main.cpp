// Grocerush: steer the trolley, grab the list, pay at the checkout.

#include <iostream>

#include "MainWindow.h"
#include "PlayerSettings.h"
#include "States.h"
#include "platform/Window.h"

int main()
{
    const Settings settings = app::loadPlayerSettings(std::cerr);
    auto* game = new Grocerush(app::makeAllStates);
    game->useSettings(settings);
    const int exitCode = app::runGame(game);
    platform::shutDown();
    return exitCode;
}
