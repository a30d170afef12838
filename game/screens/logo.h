// The logo screen (game mode 0): the studio wordmark on plane A over a colour strip on
// plane B; a highlight band sweeps along the strip, then strip and wordmark settle into
// shades of blue, hold for 30 frames and hand over to the intro scene (mode 8).
#pragma once
#include <cstdint>

// The sweep band (6 colour words, trailing end first) followed directly by the four
// settle rows (6 colour words each); big-endian like all colour words in game data.
extern const uint8_t LogoSweepBand[(6 + 4 * 6) * 2];
// The four settle rows, the part of the block above behind the band.
extern const uint8_t* const LogoSettleSteps;

// The mode-0 routine: runs the whole screen, leaves GameMode 8 and returns.
void Logo_Main();

// One frame of the logo's palette animation (sweep, then settle); 1 while it
// continues, 0 when it has finished. State lives in PaletteCycleTimer/PaletteCycleStep.
int Logo_PaletteStep();
