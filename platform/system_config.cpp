// The program's binding of hosts to the game: the game-mode loop as the main loop, the
// frame routines as the VDP's frame callback, nothing at the raster split.
#include "platform/system_config.h"

#include "platform/frame_interrupt.h"
#include "platform/game_main.h"

void System_RasterNoop() {}

const SystemConfigRecord SystemConfig = {Game_Main, System_RasterNoop, FrameInterrupt, "ZORVAN"};
