#pragma once
// "LEVEL9": the fruit is wanted, the rest is not; a boost and an item drop.

#include "TallyLevel.h"
#include "LevelPlans.h"

class Level9 : public TallyLevel {
public:
    Level9(std::shared_ptr<levelsNS::TallyProgress> progress, Graphics* graphics, Game* gameBase, Input* input,
           Audio* audio, Player* player, Grocerush* game)
        : TallyLevel(levelsNS::level9, levelsNS::level9Tally, std::move(progress), graphics, gameBase, input, audio, player,
                     game)
    {
    }
};
