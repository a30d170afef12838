// The level camera position in game RAM. Nothing moves it until the level's camera
// follow exists; until then it stays at the level's top-left corner.
#include "game/level/camera.h"

int32_t CameraX;
int32_t CameraY;
