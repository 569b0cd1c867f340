#pragma once
// "LEVEL10": the treats are wanted; the last level before the complete screen.

#include "TallyLevel.h"
#include "LevelPlans.h"

class Level10 : public TallyLevel {
public:
    Level10(std::shared_ptr<levelsNS::TallyProgress> progress, Graphics* graphics, Game* gameBase, Input* input,
            Audio* audio, Player* player, Grocerush* game)
        : TallyLevel(levelsNS::level10, levelsNS::level10Tally, std::move(progress), graphics, gameBase, input, audio, player,
                     game)
    {
    }
};
