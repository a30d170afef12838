// The player's counters in game RAM.
#include "game/screens/title_counters.h"

uint32_t Score;
uint8_t Lives;
uint16_t Rings;
uint32_t NextLifeScore;
