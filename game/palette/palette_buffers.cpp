// The four palette buffers of game RAM and the switch that picks which working palette
// the frame routines upload. Game_ResetVideo clears them all to black.
#include "game/palette/palette.h"

#include "platform/game_ram.h"

GAME_RAM uint16_t Palette[kPaletteColours];
GAME_RAM uint16_t PaletteTarget[kPaletteColours];
GAME_RAM uint16_t PaletteAlt[kPaletteColours];
GAME_RAM uint16_t PaletteAltTarget[kPaletteColours];
LEVEL_RAM uint8_t PaletteAltSelect;
