// The encoder of the tile-art format that all compressed pattern art is stored in: a
// big-endian header (bit 15 XOR mode, bits 14-0 pattern count), code definitions (runs
// of 1..8 pixels of one colour, codes of 1..8 bits, none beginning with six 1-bits)
// ended by 0xFF, and a bit stream of codes read from the top bit of each byte down. A
// run that has no code is written as the escape: six 1-bits and seven bits of run
// length - 1 and colour. In XOR mode each row is stored as its XOR with the row before,
// across pattern boundaries, the first row of the stream with 0.
#pragma once
#include <cstdint>
#include <vector>

#include "content/patterns.h"

namespace tools {

// The code chosen for one run symbol: run length 1..8 and colour 0..15.
struct TileArtCode {
    uint8_t run_length;
    uint8_t colour;
    uint8_t length; // bits, 1..8
    uint8_t code;   // right-aligned
};

// Chooses codes for the run statistics of the patterns and encodes them. The stream
// ends with the bytes that the decoder's two-byte read-ahead fetches past the last code.
std::vector<uint8_t> TileArt_Encode(const std::vector<Pattern>& patterns, bool xor_mode);

// The code table chosen for `patterns` (exposed for tests).
std::vector<TileArtCode> TileArt_ChooseCodes(const std::vector<Pattern>& patterns, bool xor_mode);

} // namespace tools
