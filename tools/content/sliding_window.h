// The encoder of the sliding-window format that the game's chunk tables and some plane
// maps are stored in. Commands are a literal (flag 1, one byte), a short copy (flags
// 0 0 a b, one byte: 2..5 bytes from 1..256 back) and a long copy (flags 0 1, two bytes
// L H and for longer runs a count byte: 3..256 bytes from 1..8192 back); the stream
// ends with the long copy whose L, H and count are all 0. The 16 flag bits of each
// descriptor word (little-endian) are taken from bit 0 up, and the next descriptor is
// read as soon as the sixteenth bit is taken, before that command's data bytes.
#pragma once
#include <cstdint>
#include <vector>

namespace tools {

// Greedy longest-match encoding; the result decodes to exactly `data`.
std::vector<uint8_t> SlidingWindow_Encode(const std::vector<uint8_t>& data);

} // namespace tools
