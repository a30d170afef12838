// The terrain collision shapes shared by all zones, made at build time from the drawn
// shapes in content/collision. Heights: [shape][column], h > 0 = the bottom h rows of the
// column are solid, -h = the top h rows, 0 = empty. Widths: [shape][row], h > 0 = the
// right h pixels, -h = the left h pixels. Angles: the surface angle of each shape; an odd
// value (0xFF) means no particular slope.
#pragma once
#include <cstdint>

extern const int8_t CollisionHeights[256][16];
extern const int8_t CollisionWidths[256][16];
extern const uint8_t CollisionAngles[256];
