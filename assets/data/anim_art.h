// The first zone's animated level art: frames of uncompressed 8x8 patterns (32 bytes
// each) that are written over three runs of pattern slots in VRAM while the zone is
// played, so that every block cell showing a slot changes with them. A group's frames
// lie one after another in its table. The level compiler makes the tables from the
// pictures in content/animart and gives every block cell drawn like a cell of a group's
// first frame that slot's pattern number (see content/level/README.md). No level-art
// stream reaches the slots: the first zone's level art ends at pattern 830.
#pragma once
#include <cstdint>

namespace anim_art {

constexpr uint32_t kPatternBytes = 32;

// Group A: a shimmer on the water, two frames that alternate every 6 frames.
constexpr int kFramesA = 2;
constexpr int kPatternsA = 8;
constexpr uint16_t kVramA = 0x6F00; // patterns 888..895

// Group B: swaying flowers, two frames that alternate every 16 frames.
constexpr int kFramesB = 2;
constexpr int kPatternsB = 16;
constexpr uint16_t kVramB = 0x6B80; // patterns 860..875

// Group C: eyes in a bush, three frames shown in the order 0, 1, 2, 1 (0 and 2 long, 1
// briefly between them).
constexpr int kFramesC = 3;
constexpr int kPatternsC = 12;
constexpr uint16_t kVramC = 0x6D80; // patterns 876..887

} // namespace anim_art

extern const uint8_t ArtAnimFramesA[anim_art::kFramesA * anim_art::kPatternsA * 32]; // 512
extern const uint8_t ArtAnimFramesB[anim_art::kFramesB * anim_art::kPatternsB * 32]; // 1,024
extern const uint8_t ArtAnimFramesC[anim_art::kFramesC * anim_art::kPatternsC * 32]; // 1,152
