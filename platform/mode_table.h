// The routine of each game mode, by GameMode & 0x7F. Modes past the table's end and
// entries without a routine restart the game from the logo screen.
#pragma once
#include <cstddef>

#include "platform/game_main.h"

constexpr size_t kGameModeCount = 9; // modes 0..8

extern const ModeRoutine GameModeTable[kGameModeCount];
