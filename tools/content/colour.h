// Colours of the machine: each component of a colour word is one of eight output
// levels, and those levels are not evenly spaced (0, 52, 87, 116, 144, 172, 206, 255).
// Drawn art uses 8-bit RGB; each component is taken to the nearest level.
#pragma once
#include <cstdint>

#include "content/png_image.h"

namespace tools {

// The intensity of each three-bit level, as the picture shows it.
inline constexpr uint8_t kColourLevels[8] = {0, 52, 87, 116, 144, 172, 206, 255};

// The level (0..7) whose intensity is nearest to an 8-bit component; a component half
// way between two levels goes to the upper one.
uint8_t Colour_NearestLevel(uint8_t component);

// The colour word 0000BBB0GGG0RRR0 nearest to an RGB colour.
uint16_t Colour_Word(Rgb rgb);

// The RGB colour that a colour word shows.
Rgb Colour_Rgb(uint16_t word);

} // namespace tools
