// The machine as the program finds it when it starts: game RAM all zero, VRAM, CRAM and
// the cursors zero, the VDP registers in their power-on state with the game's frame
// routine as the frame callback. Tests start here instead of clearing pieces by hand.
#pragma once

void PowerOn();
