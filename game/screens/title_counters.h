// The player's counters in game RAM. The title screen sets them for every game and
// every attract demo; the rings, the score and the extra lives change them in play.
#pragma once
#include <cstdint>

extern uint32_t Score; // capped at 999,999
extern uint8_t Lives;
extern uint16_t Rings;
extern uint32_t NextLifeScore; // the score at which the next extra life is given
