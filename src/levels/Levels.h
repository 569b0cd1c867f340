#pragma once
// The ten levels, "LEVEL1" to "LEVEL10": each is the level framework with its own
// tables, and the kind of level it is.

#include "Level.h"

// Makes the ten levels in their order with the shared objects of the game and hands
// each to the game as soon as it is made. The weighing levels share one weighing and
// the tally levels one tally.
void addLevels(Grocerush& game);
