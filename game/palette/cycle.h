// Colour cycling: four colours of the first zone's palette (line 2, colours 8 to 11)
// rotate through a small table every six frames, on the title screen and in the
// first zone's levels.
#pragma once
#include <cstdint>

constexpr int kCycleRows = 4;
constexpr int kCycleColours = 4;
constexpr int kCycleFirstColour = 40; // Palette index of the first cycled colour
constexpr int16_t kCycleDelay = 5;    // timer reload: a new row every 6 frames

// Shared by both cycles (and by the logo screen's own animation).
extern int16_t PaletteCycleTimer;
extern uint16_t PaletteCycleStep;

// 4 rows of 4 big-endian colour words; each row is the one before rotated right by one.
extern const uint8_t TitleCycleTable[kCycleRows * kCycleColours * 2];
extern const uint8_t ZoneCycleTable[kCycleRows * kCycleColours * 2];

// One cycle step with the title screen's colours.
void Palette_CycleTitle();
// One cycle step with the zone colours; only in zones 0 and 6.
void Palette_CycleZone();
