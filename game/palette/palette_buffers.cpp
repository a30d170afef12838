// The four palette buffers of game RAM and the switch that picks which working palette
// the frame routines upload. Game_ResetVideo clears them all to black.
#include "game/palette/palette.h"

uint16_t Palette[kPaletteColours];
uint16_t PaletteTarget[kPaletteColours];
uint16_t PaletteAlt[kPaletteColours];
uint16_t PaletteAltTarget[kPaletteColours];
uint8_t PaletteAltSelect;
