// The palette table: for each palette number, its colour words and where they
// go. The colours themselves are game data (assets/data/palettes.h); the first
// colour and the count of every entry are fixed here.
#include "assets/data/palettes.h"
#include "game/palette/palette.h"

const PaletteEntry PaletteTable[kPaletteCount] = {
    {PaletteColours0, Palette + 0, 64},   // logo screen
    {PaletteColours1, Palette + 0, 64},   // title screen
    {PaletteColours2, Palette + 0, 64},   // not loaded by any mode
    {PaletteColours3, Palette + 0, 16},   // line 0: player and common objects
    {PaletteColours4, Palette + 16, 48},  // zone 0 (and zone 6)
    {PaletteColours5, Palette + 16, 48},  // zone 1
    {PaletteColours6, Palette + 16, 48},  // zone 2
    {PaletteColours7, Palette + 16, 48},  // zone 4
    {PaletteColours8, Palette + 16, 48},  // zone 3
    {PaletteColours9, Palette + 16, 48},  // zone 5
    {PaletteColours10, Palette + 0, 64},  // not loaded by any mode
    {PaletteColours11, Palette + 0, 64},  // zone 1 act 3, alternate target
    {PaletteColours12, Palette + 16, 48}, // zone 1 act 3, in place of the zone palette
    {PaletteColours13, Palette + 0, 64},  // zone 1 acts 0 to 2, alternate target
    {PaletteColours14, Palette + 16, 48}, // zone 5 acts 1 and 2, in place of the zone palette
    {PaletteColours15, Palette + 0, 16},  // zone 1 acts 0 to 2, alternate line 0
    {PaletteColours16, Palette + 0, 16},  // zone 1 act 3, alternate line 0
    {PaletteColours17, Palette + 0, 64},  // not loaded by any mode
    {PaletteColours18, Palette + 0, 32},  // not loaded by any mode
    {PaletteColours19, Palette + 0, 64},  // not loaded by any mode
};
