// Drawing placeholder patterns.
#include "content/placeholder_art.h"

namespace tools {

std::vector<Pattern> Placeholder_Patterns(size_t count, const std::string& seed) {
    uint32_t h = 2166136261u; // FNV-1a of the seed picks the frame colour
    for (char c : seed)
        h = (h ^ uint8_t(c)) * 16777619u;
    uint8_t frame = uint8_t(1 + h % 15);
    uint8_t fill = uint8_t(1 + (frame + 6) % 15);
    std::vector<Pattern> out(count);
    for (size_t i = 0; i < count; i++) {
        Pattern& p = out[i];
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++) {
                bool border = x == 0 || y == 0 || x == 7 || y == 7;
                // The pattern number's low 12 bits as a 6x2 block of dots in rows 2..5.
                int bit = y >= 2 && y <= 5 && x >= 1 && x <= 6 ? ((y - 2) / 2) * 6 + (x - 1) : -1;
                uint8_t nibble = border ? frame : (bit >= 0 && ((i >> bit) & 1)) ? fill : 0;
                Pattern_SetPixel(p, x, y, nibble);
            }
    }
    return out;
}

} // namespace tools
