// Plane maps from pictures: every 8x8 cell of an indexed image becomes one name-table
// word (priority bit 15, palette line bits 14-13, mirror bits 12-11, pattern number bits
// 10-0), row by row. The patterns are either the image's own distinct cells, collected
// as the map is built, or those of a given pattern set in which every cell must appear.
#pragma once
#include <cstdint>
#include <vector>

#include "content/patterns.h"

namespace tools {

struct PlaneMapOptions {
    uint16_t base = 0;        // pattern number of the first pattern
    int line = 0;             // palette line 0..3
    bool priority = false;    // the high-priority bit of every word
    bool flips = false;       // reuse mirrored copies of a pattern through the mirror bits
    bool blank_first = false; // own patterns: pattern 0 is the blank pattern, drawn or not
};

struct PlaneMap {
    int width = 0, height = 0;     // in cells
    std::vector<uint16_t> words;   // width * height name-table words
    std::vector<Pattern> patterns; // the image's own distinct cells (when no set was given)
};

// With `art` null the map collects its own patterns; otherwise each cell is looked up
// in `art` (the first match wins) and a cell not found fails naming the cell.
PlaneMap PlaneMap_Build(const IndexedImage& image, const PlaneMapOptions& options,
                        const std::vector<Pattern>* art);

// The words as big-endian bytes, the byte order of the game's map data.
std::vector<uint8_t> PlaneMap_Bytes(const PlaneMap& map);

} // namespace tools
