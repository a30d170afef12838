// The logo strip's plane map, laid out by rule: 24 x 8 cells in three sections of 8
// columns on palette lines 1, 2 and 3. Within a section, column k shows pattern 1 + k
// (solid) or, on the top and bottom rows, 9 + k (the thinning edge lines, flipped
// top-to-bottom below); the strip's two ends use the end caps 17 and 18. A pattern's
// colour indices grow left to right, so the colours 17..31, 33..47, 49..63 run along
// the strip and the sweeping band moves across it.
#include "assets/data/screens_data.h"

#include <array>
#include <cstddef>

namespace {

constexpr int kColumns = 24;
constexpr int kRows = 8;

constexpr uint16_t StripWord(int row, int column) {
    int line = 1 + column / 8;
    int k = column % 8;
    uint16_t pattern;
    uint16_t vflip = 0;
    if (row == 0 || row == kRows - 1) {
        pattern = static_cast<uint16_t>(9 + k);
        if (row == kRows - 1) vflip = 0x1000;
    } else if (column == 0) {
        pattern = 17;
    } else if (column == kColumns - 1) {
        pattern = 18;
    } else {
        pattern = static_cast<uint16_t>(1 + k);
    }
    return static_cast<uint16_t>(line << 13 | vflip | pattern);
}

constexpr std::array<uint8_t, kColumns * kRows * 2> BuildStripMap() {
    std::array<uint8_t, kColumns * kRows * 2> map{};
    for (int r = 0; r < kRows; r++)
        for (int c = 0; c < kColumns; c++) {
            uint16_t w = StripWord(r, c);
            map[static_cast<std::size_t>((r * kColumns + c) * 2)] = static_cast<uint8_t>(w >> 8);
            map[static_cast<std::size_t>((r * kColumns + c) * 2 + 1)] = static_cast<uint8_t>(w);
        }
    return map;
}

alignas(2) constexpr auto kStripMap = BuildStripMap();

} // namespace

const uint8_t* const LogoStripMap = kStripMap.data();
