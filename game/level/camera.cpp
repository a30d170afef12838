// The level camera and limits in game RAM.
#include "game/level/camera.h"

int32_t CameraX;
int32_t CameraY;
int16_t CameraDeltaX;
int32_t Bg1CameraX;
int32_t Bg1CameraY;
int32_t Bg2CameraX;
int32_t Bg2CameraY;
int32_t Bg3CameraX;
int32_t Bg3CameraY;
uint8_t FgEdgeMarkX;
uint8_t FgEdgeMarkY;
uint16_t LimitLeft;
uint16_t LimitRight;
int16_t LimitTop;
uint16_t LimitBottom;
uint16_t LimitBottomTarget;
uint8_t BottomLimitMoved;
uint16_t CameraFocusY;
