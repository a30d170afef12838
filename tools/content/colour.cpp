// Rounding 8-bit colours to the machine's eight output levels.
#include "content/colour.h"

#include <cstdlib>

namespace tools {

// Colour words are made by searching kColourLevels for each component and turned back by indexing
// it; the search uses <= while climbing, so 26, equally far from 0 and 52, gets level 1.
uint8_t Colour_NearestLevel(uint8_t component) {
    uint8_t best = 0;
    for (uint8_t level = 1; level < 8; level++)
        if (std::abs(int(component) - kColourLevels[level]) <=
            std::abs(int(component) - kColourLevels[best]))
            best = level;
    return best;
}

uint16_t Colour_Word(Rgb rgb) {
    return uint16_t(Colour_NearestLevel(rgb.b) << 9 | Colour_NearestLevel(rgb.g) << 5 |
                    Colour_NearestLevel(rgb.r) << 1);
}

Rgb Colour_Rgb(uint16_t word) {
    return {kColourLevels[(word >> 1) & 7], kColourLevels[(word >> 5) & 7],
            kColourLevels[(word >> 9) & 7]};
}

} // namespace tools
