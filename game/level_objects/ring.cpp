// Id 37: a row of up to seven rings. The placed object expands into one object per
// ring still to be collected; the row's respawn entry keeps a bit per collected ring,
// so a row loaded again brings back only the others. Every ring spins in step with
// SyncRingFrame, sparkles when taken and unloads by its row's first x.
#include "game/level_objects/ring.h"
#include "game/level/object_place.h"
#include "game/level/sync_anim.h"
#include "game/level_objects/counters.h"
#include "game/level_objects/level_objects.h"
#include "game/objects/anim.h"
#include "game/objects/object_kinds.h"

const RingSpacing RingSpacingTable[16] = {
    {16, 0},  {24, 0},   {32, 0},   {0, 16},   {0, 24}, {0, 32},  {16, 16}, {24, 24},
    {32, 32}, {-16, 16}, {-24, 24}, {-32, 32}, {16, 8}, {24, 16}, {-16, 8}, {-24, 16},
};

namespace {
constexpr ObjectKind kRing = {
    .mappings = RingMappings,
    .art_tile = kRingArtTile,
    .render = kRenderCamera,
    .priority = 2,
    .width_px = 8,
    .touch_type = kRingTouchType,
};

constexpr uint8_t kRowCountMask = 0x07; // 7 means 6
constexpr uint8_t kRowMaxFurther = 6;

// The row's respawn entry. An untracked row keeps no collected bits: it has no entry
// of its own, and entry 0 must not be shared by every such row.
uint8_t RowEntry(const ObjectSlot* slot) {
    return slot->respawn_index ? RespawnTable[slot->respawn_index] : 0;
}

void Ring_SetUp(ObjectSlot* slot, int16_t x, int16_t y, int16_t base_x, uint8_t k) {
    slot->id = kObjIdRing;
    slot->routine = kRingStanding;
    slot->render = 0; // no flips: the kind adds only the camera bit
    Obj_SetUpKind(slot, kRing);
    slot->set_x_pos(x);
    slot->set_y_pos(y);
    RingVars vars(*slot);
    vars.base_x = base_x;
    vars.ring_bit = k;
}

// Routine 0: the placed slot becomes ring 0 (if not collected) and creates the others.
// Returns false when the slot itself was deleted.
bool Ring_Expand(ObjectSlot* slot) {
    const uint8_t e = RowEntry(slot);
    const uint8_t sub = RingVars(*slot).subtype;
    uint8_t n = sub & kRowCountMask;
    if (n > kRowMaxFurther) n = kRowMaxFurther;
    const RingSpacing step = RingSpacingTable[sub >> 4];
    const int16_t x = slot->x_pos(), y = slot->y_pos();
    const bool first_there = (e & 1) == 0;
    if (first_there) {
        RespawnTable[slot->respawn_index] &= uint8_t(~kRespawnLoaded);
        Ring_SetUp(slot, x, y, x, 0);
    }
    for (uint8_t k = 1; k <= n; k++) {
        if (e & (1 << k)) continue;
        RespawnTable[slot->respawn_index] &= uint8_t(~kRespawnLoaded);
        ObjectSlot* ring = Obj_FindFreeSlot();
        if (!ring) continue; // this ring is missing until the row is loaded again
        Ring_SetUp(ring, int16_t(x + k * step.dx), int16_t(y + k * step.dy), x, k);
        ring->respawn_index = slot->respawn_index;
    }
    if (!first_there) {
        Obj_Delete(slot);
        return false;
    }
    return true;
}

void Ring_Stand(ObjectSlot* slot) {
    slot->frame = SyncRingFrame;
    Obj_Display(slot);
    // The row goes as a whole, by its first ring's column; its entry stays as it is.
    if (Obj_OutOfRange(RingVars(*slot).base_x)) Obj_Delete(slot);
}

void Ring_Take(ObjectSlot* slot) {
    Ring_Collect(slot);
    if (slot->respawn_index)
        RespawnTable[slot->respawn_index] |= uint8_t(1 << RingVars(*slot).ring_bit);
}
} // namespace

void Ring_Collect(ObjectSlot* slot) {
    slot->routine = kRingSparkle;
    slot->touch_type = 0;
    slot->priority = 1;
    Ring_Add();
}

void Ring_Add() {
    Rings = static_cast<uint16_t>(Rings + 1);
}

void Ring_Sparkle(ObjectSlot* slot) {
    if (slot->routine == kRingSparkle) {
        Anim_Step(slot, RingSparkleAnim);
        Obj_Display(slot);
    } else {
        Obj_Delete(slot);
    }
}

void Ring_Main(ObjectSlot* slot) {
    switch (slot->routine) {
    case kRingSetUp:
        if (!Ring_Expand(slot)) return;
        [[fallthrough]];
    case kRingStanding: Ring_Stand(slot); break;
    case kRingCollected: Ring_Take(slot); [[fallthrough]];
    default: Ring_Sparkle(slot); break;
    }
}
