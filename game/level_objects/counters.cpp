// The player's counters in game RAM.
#include "game/level_objects/counters.h"

#include "platform/game_ram.h"

GAME_RAM uint32_t Score;
GAME_RAM uint8_t Lives;
GAME_RAM uint16_t Rings;
GAME_RAM uint32_t NextLifeScore;

void Counters_Reset() {
    Lives = 3;
    Rings = 0;
    Score = 0;
    NextLifeScore = 5000;
}
