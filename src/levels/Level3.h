/*
 * A weighing level built from the level3 plan and level3Weighing table; its progress pointer,
 * taken by value, is moved into WeighingLevel, leaving the caller's copy intact.
 */
#pragma once
// "LEVEL3": produce to exactly 285 on the scales; no clock.

#include "WeighingLevel.h"
#include "LevelPlans.h"

class Level3 : public WeighingLevel {
public:
    Level3(std::shared_ptr<levelsNS::WeighingProgress> progress, Graphics* graphics, Game* gameBase, Input* input,
           Audio* audio, Player* player, Grocerush* game)
        : WeighingLevel(levelsNS::level3, levelsNS::level3Weighing, std::move(progress), graphics, gameBase, input, audio, player,
                        game)
    {
    }
};
