// The fish (id 43): it leaps out of its home position at 7 pixels a frame, slows under a
// gravity of 0x18 a frame, falls back and leaps again at once, for ever: 265 pixels high,
// a leap every 151 frames. It snaps fast near the top of a leap and shuts its jaw on the
// way down.
#include "assets/data/zone_object_data.h"
#include "game/level_objects/level_objects.h"
#include "game/objects/anim.h"
#include "game/objects/motion.h"
#include "game/objects/object.h"
#include "game/objects/object_kind.h"
#include "platform/vram_map.h"

namespace {
enum : uint8_t { kSetUp = 0, kLeaping = 2 };

struct FishVars : ScratchView {
    using ScratchView::ScratchView;
    ScratchField<int16_t, 10> home_y{slot}; // where every leap starts
};

constexpr ObjectKind kFish = {
    .mappings = FishMappings,
    .art_tile = VramMap_ArtTile(kVramFishArt),
    .render = kRenderCamera,
    .priority = 4,
    .width_px = 16,
    .touch_type = 0x09, // enemy, 12 x 16
};
static_assert(kFish.art_tile == 0x047B);

enum : uint8_t { kAnimRising = 0, kAnimTop = 1, kAnimFalling = 2 };

constexpr int16_t kLeapVel = -0x700;
constexpr int16_t kFishGravity = 0x18;
constexpr int16_t kTopBand = 192; // from this height above home it snaps fast

void Fish_Leap(ObjectSlot* slot) {
    slot->y_vel = kLeapVel;
}

void Fish_ChoosePose(ObjectSlot* slot, int16_t home_y) {
    if (slot->y_pos() <= home_y - kTopBand)
        slot->anim = kAnimTop;
    else
        slot->anim = slot->y_vel < 0 ? kAnimRising : kAnimFalling;
}
} // namespace

void Fish_Main(ObjectSlot* slot) {
    FishVars vars(*slot);
    switch (slot->routine) {
    case kSetUp:
        Obj_SetUpKind(slot, kFish);
        slot->routine = kLeaping;
        Fish_Leap(slot);
        vars.home_y = slot->y_pos();
        [[fallthrough]];
    case kLeaping:
        Anim_Step(slot, FishAnim);
        Obj_Move(slot);
        slot->y_vel = int16_t(slot->y_vel + kFishGravity);
        if (slot->y_pos() > vars.home_y) {
            slot->set_y_pos(vars.home_y); // the fraction is kept
            Fish_Leap(slot);
        }
        Fish_ChoosePose(slot, vars.home_y);
        Obj_DisplayOrUnload(slot);
        return;
    }
}
