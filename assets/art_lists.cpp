// The art lists by number: which tile-art streams each list queues and the VRAM
// address of each stream's first pattern. Slots 16 to 31 hold no list.
#include <cstddef>

#include "assets/art_queue.h"
#include "assets/data/art_streams.h"
#include "platform/vram_map.h"

namespace {
// Title screen and common objects.
constexpr ArtListEntry kList0[] = {
    {ArtList0_0Art, kVramList0Art0}, // pattern 0x7A0, 10 X
    {ArtList0_1Art, kVramList0Art1}, // pattern 0x6CA, 24 X
    {ArtList0_2Art, kVramList0Art2}, // pattern 0x7D4, 12 X
    {ArtList0_3Art, kVramRingArt},   // pattern 0x7B2, 14: rings
    {ArtList0_4Art, kVramList0Art4}, // pattern 0x797, 9 X
};
// Explosions.
constexpr ArtListEntry kList2[] = {
    {ArtList2_0Art, kVramExplosionArt}, // pattern 0x5A0, 96 X
};
// Game-over text.
constexpr ArtListEntry kList3[] = {
    {ArtList3_0Art, kVramGameOverArt}, // pattern 0x55E, 34 X
};
// First zone: level patterns and enemies.
constexpr ArtListEntry kList4[] = {
    {ArtList4_0Art, kVramLevelArt},       // pattern 0x000, 461 X: level patterns
    {ArtList4_1Art, kVramFirstZoneArt1},  // pattern 0x1CD, 369 X: level patterns
    {ArtList4_2Art, kVramList4Art2},      // pattern 0x358, 4
    {ArtList4_3Art, kVramRockArt},        // pattern 0x3D0, 24 X: rock
    {ArtList4_4Art, kVramCrabArt},        // pattern 0x400, 68: crab
    {ArtList4_5Art, kVramBeeArt},         // pattern 0x444, 55 X: bee and its missile
    {ArtList4_6Art, kVramFishArt},        // pattern 0x47B, 32 X: fish
    {ArtList4_7Art, kVramLizardArt},      // pattern 0x49B, 85: lizard
    {ArtList4_8Art, kVramBeetleArt},      // pattern 0x4F0, 29: beetle
    {ArtList4_9Art, kVramList4Art9},      // pattern 0x51B, 8 X
    {ArtList4_10Art, kVramSpringArt},     // pattern 0x523, 16: spring
    {ArtList4_11Art, kVramSpringSideArt}, // pattern 0x533, 14 X: spring
};
// First zone: scenery.
constexpr ArtListEntry kList5[] = {
    {ArtList5_0Art, kVramList5Art0},     // pattern 0x380, 14 X
    {ArtList5_1Art, kVramBridgeArt},     // pattern 0x38E, 10: bridge
    {ArtList5_2Art, kVramList5Art2},     // pattern 0x398, 18 X
    {ArtList5_3Art, kVramList5Art3},     // pattern 0x3AA, 38 X
    {ArtList5_4Art, kVramList5Art4},     // pattern 0x50F, 12 X
    {ArtList5_5Art, kVramWallPillarArt}, // pattern 0x34C, 12 X: wall pillar
};
// The other zones' level patterns, each from pattern 0.
constexpr ArtListEntry kList6[] = {{ArtList6_0Art, kVramLevelArt}};   // 454 X
constexpr ArtListEntry kList8[] = {{ArtList8_0Art, kVramLevelArt}};   // 663 X
constexpr ArtListEntry kList10[] = {{ArtList10_0Art, kVramLevelArt}}; // 874 X
constexpr ArtListEntry kList12[] = {{ArtList12_0Art, kVramLevelArt}}; // 882 X
constexpr ArtListEntry kList14[] = {{ArtList14_0Art, kVramLevelArt}}; // 681 X

template <std::size_t N> constexpr ArtList MakeList(const ArtListEntry (&entries)[N]) {
    return {static_cast<uint32_t>(N), entries};
}

constexpr ArtList kArtList0 = MakeList(kList0);
constexpr ArtList kArtList2 = MakeList(kList2);
constexpr ArtList kArtList3 = MakeList(kList3);
constexpr ArtList kArtList4 = MakeList(kList4);
constexpr ArtList kArtList5 = MakeList(kList5);
constexpr ArtList kArtList6 = MakeList(kList6);
constexpr ArtList kArtList8 = MakeList(kList8);
constexpr ArtList kArtList10 = MakeList(kList10);
constexpr ArtList kArtList12 = MakeList(kList12);
constexpr ArtList kArtList14 = MakeList(kList14);
// Lists 1, 7, 9, 11, 13 and 15 exist but queue nothing.
constexpr ArtList kEmptyList = {0, nullptr};
} // namespace

const ArtList* const ArtLists[kArtListSlots] = {
    &kArtList0,  &kEmptyList, &kArtList2,  &kArtList3,  &kArtList4,  &kArtList5,
    &kArtList6,  &kEmptyList, &kArtList8,  &kEmptyList, &kArtList10, &kEmptyList,
    &kArtList12, &kEmptyList, &kArtList14, &kEmptyList,
    // Slots 16 to 31: no list.
};
