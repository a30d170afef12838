// What rings and lost rings share: their look and touch box, the collected and
// sparkle states, and Ring_Add.
#pragma once
#include <cstdint>

#include "assets/data/zone_object_data.h"
#include "game/objects/object.h"
#include "game/objects/object_kind.h"
#include "platform/vram_map.h"

// Routine numbers of both kinds. Touching a ring sets kRingCollected (touch category 1).
enum RingRoutine : uint8_t {
    kRingSetUp = 0,
    kRingStanding = 2, // a lost ring: flying
    kRingCollected = 4,
    kRingSparkle = 6,
    kRingGone = 8,
};

constexpr uint8_t kRingTouchType = 0x47; // collectable, box 6 x 6
constexpr uint16_t kRingArtTile = VramMap_ArtTile(kVramRingArt, 1);
static_assert(kRingArtTile == 0x27B2);

// One ring of a row: the placement's subtype, the row's first x and the ring's place.
struct RingVars : ScratchView {
    using ScratchView::ScratchView;
    ScratchField<uint8_t, 2> subtype{slot};   // bits 0..2 rings after the first, 4..7 spacing
    ScratchField<int16_t, 12> base_x{slot};   // x of ring 0: the whole row unloads by it
    ScratchField<uint8_t, 14> ring_bit{slot}; // k: the ring's bit in the row's respawn entry
};

// Offsets (dx, dy) from one ring of a row to the next, by subtype bits 4..7.
struct RingSpacing {
    int8_t dx;
    int8_t dy;
};
extern const RingSpacing RingSpacingTable[16];

// Adds one ring to Rings (16-bit, no limit).
void Ring_Add();
// A ring touched by the player (either kind): counted, no longer touchable, drawn in
// front while it sparkles out.
void Ring_Collect(ObjectSlot* slot);
// Routines 6 and 8 of both kinds: the sparkle, then the slot is freed.
void Ring_Sparkle(ObjectSlot* slot);
