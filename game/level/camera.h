// The level camera: the level position shown at the top-left picture pixel. The level
// engine moves it; the frame routines snapshot it for edge drawing.
#pragma once
#include <cstdint>

extern int32_t CameraX; // 16.16 level pixels
extern int32_t CameraY; // 16.16 level pixels
