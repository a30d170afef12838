// The window icon: 16 x 16 pixels of 24-bit RGB (red, green, blue; 48 bytes a row, rows
// top to bottom), made at build time from content/icon/window_icon.png.
#pragma once
#include <cstdint>

extern const uint8_t WindowIcon[768];
