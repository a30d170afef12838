// The level camera and limits in game RAM.
#include "game/level/camera.h"

#include "platform/game_ram.h"

// Storage shared by the camera follow, deformation and edge drawing; the follow runs before the
// bottom limit moves, so a changed limit acts a frame later.
LEVEL_RAM int32_t CameraX;
LEVEL_RAM int32_t CameraY;
LEVEL_RAM int16_t CameraDeltaX;
LEVEL_RAM int32_t Bg1CameraX;
LEVEL_RAM int32_t Bg1CameraY;
LEVEL_RAM int32_t Bg2CameraX;
LEVEL_RAM int32_t Bg2CameraY;
LEVEL_RAM int32_t Bg3CameraX;
LEVEL_RAM int32_t Bg3CameraY;
LEVEL_RAM uint8_t FgEdgeMarkX;
LEVEL_RAM uint8_t FgEdgeMarkY;
LEVEL_RAM uint16_t LimitLeft;
LEVEL_RAM uint16_t LimitRight;
LEVEL_RAM int16_t LimitTop;
LEVEL_RAM uint16_t LimitBottom;
// Must stay an even distance from LimitBottom, which moves by 2 or 8: from 769 towards 768 it
// would swing between 767 and 769.
LEVEL_RAM uint16_t LimitBottomTarget;
LEVEL_RAM uint8_t BottomLimitMoved;
LEVEL_RAM uint16_t CameraFocusY;
