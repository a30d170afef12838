// The beetle (id 64): it settles on the ground and crawls along it at a pixel a frame
// until the ground ahead of it drops or rises too far, pauses 60 frames and turns back,
// leaving a puff of smoke every 16 frames of crawling. The puffs share its id and
// routine (state 4); a slot created with anim non-zero is a puff.
#include "assets/data/zone_object_data.h"
#include "game/level_objects/level_objects.h"
#include "game/objects/anim.h"
#include "game/objects/motion.h"
#include "game/objects/object.h"
#include "game/objects/object_kind.h"
#include "game/objects/object_kinds.h"
#include "game/objects/terrain.h"
#include "platform/vram_map.h"

namespace {
enum : uint8_t {
    kSetUp = 0,
    kOnGround = 2,
    kSmoke = 4,
    kSmokeDone = 6, // the puff's script ends by advancing to here
};
// routine2 of kOnGround
enum : uint8_t { kPaused = 0, kCrawling = 2 };

struct BeetleVars : ScratchView {
    using ScratchView::ScratchView;
    ScratchField<int16_t, 10> timer{slot};
    ScratchField<int8_t, 13> smoke_timer{slot};
};

// What the beetle and its puffs share; the beetle adds its radii and touch type.
constexpr ObjectKind kBeetleShared = {
    .mappings = BeetleMappings,
    .art_tile = VramMap_ArtTile(kVramBeetleArt),
    .render = kRenderCamera,
    .priority = 4,
    .width_px = 20,
};
static_assert(kBeetleShared.art_tile == 0x04F0);
constexpr int8_t kBeetleXRadius = 8;
constexpr int8_t kBeetleYRadius = 14;
constexpr uint8_t kBeetleTouch = 0x0C; // enemy, 20 x 16

enum : uint8_t { kAnimPaused = 0, kAnimCrawl = 1, kAnimSmoke = 2 };

constexpr int16_t kPauseFrames = 59; // 60 frames
constexpr int16_t kCrawlSpeed = 0x100;
constexpr int8_t kSmokeEvery = 15; // a puff every 16 frames of crawling

void Beetle_Pause(ObjectSlot* slot) {
    slot->routine2 = kPaused;
    BeetleVars(*slot).timer = kPauseFrames;
    slot->x_vel = 0;
    slot->anim = kAnimPaused;
}

void Beetle_TurnAndCrawl(ObjectSlot* slot) {
    slot->anim = kAnimCrawl;
    slot->routine2 = kCrawling;
    slot->status ^= kStatusFacingLeft;
    slot->x_vel = (slot->status & kStatusFacingLeft) != 0 ? kCrawlSpeed : int16_t(-kCrawlSpeed);
}

void Beetle_PuffSmoke(const ObjectSlot* beetle) {
    ObjectSlot* puff = Obj_FindFreeSlot();
    if (puff == nullptr) return;
    puff->id = kObjIdBeetle;
    puff->set_x_pos(beetle->x_pos());
    puff->set_y_pos(beetle->y_pos());
    puff->status = beetle->status & 0xFF;
    puff->anim = kAnimSmoke;
}

void Beetle_Crawl(ObjectSlot* slot) {
    if (!Enemy_WalkOnFloor(slot)) {
        Beetle_Pause(slot);
        return;
    }
    BeetleVars vars(*slot);
    if (--vars.smoke_timer < 0) {
        vars.smoke_timer = kSmokeEvery;
        Beetle_PuffSmoke(slot);
    }
}
// A puff shows its script once; the script's end advances the routine.
void Beetle_Smoke(ObjectSlot* slot) {
    Anim_Step(slot, BeetleAnim);
    Obj_Display(slot);
}
} // namespace

void Beetle_Main(ObjectSlot* slot) {
    switch (slot->routine) {
    case kSetUp: {
        Obj_SetUpKind(slot, kBeetleShared);
        if (slot->anim != 0) {
            slot->routine = kSmoke;
            Beetle_Smoke(slot);
            return;
        }
        slot->x_radius = kBeetleXRadius;
        slot->y_radius = kBeetleYRadius;
        slot->touch_type = kBeetleTouch;
        if (!Enemy_FallToFloor(slot)) return; // still falling, not drawn
        slot->status ^= kStatusFacingLeft;
        slot->routine = kOnGround;
    }
        [[fallthrough]];
    case kOnGround:
        if (slot->routine2 == kPaused) {
            BeetleVars vars(*slot);
            if (--vars.timer < 0) Beetle_TurnAndCrawl(slot);
        } else {
            Beetle_Crawl(slot);
        }
        Anim_Step(slot, BeetleAnim);
        Obj_DisplayOrUnload(slot);
        return;
    case kSmoke: Beetle_Smoke(slot); return;
    case kSmokeDone: Obj_Delete(slot); return;
    }
}
