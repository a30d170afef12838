// The player's counters in game RAM. A new game and every attract demo start them
// afresh (Counters_Reset, from the title screen); the rings, the score and the extra
// lives change them in play, and a level restart keeps the score and the lives.
#pragma once
#include <cstdint>

extern uint32_t Score; // capped at 999,999
extern uint8_t Lives;
extern uint16_t Rings;
extern uint32_t NextLifeScore; // the score at which the next extra life is given

// The counters of a fresh game: 3 lives, no rings, no score, the first extra life at 5,000.
void Counters_Reset();
