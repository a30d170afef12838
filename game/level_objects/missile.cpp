// The missile (id 35), fired by the bee and by the spitting lizard. The bee's waits
// inside the bee, appears charging in front of its sting, then flies diagonally down and
// is harmful only from then on; it vanishes with a bee destroyed while it is still
// charging. The lizard's (subtype non-zero) is harmful at once and flies straight until
// it leaves the screen.
#include "assets/data/zone_object_data.h"
#include "game/level/camera.h"
#include "game/level_objects/level_objects.h"
#include "game/objects/anim.h"
#include "game/objects/motion.h"
#include "game/objects/object.h"
#include "game/objects/object_kind.h"
#include "game/objects/object_kinds.h"
#include "platform/vram_map.h"

namespace {
enum : uint8_t {
    kWaiting = 0,
    kCharging = 2,
    kFlying = 4, // the charging script's end advances to here
    kStraight = 8,
};

struct MissileVars : ScratchView {
    using ScratchView::ScratchView;
    ScratchField<int16_t, 12> timer{slot};      // frames to wait before appearing
    ScratchField<ObjectSlot*, 18> parent{slot}; // the bee (bee missiles only)
};

// The missile's patterns lie inside the bee's art; it is drawn with palette line 1.
constexpr ObjectKind kMissile = {
    .mappings = MissileMappings,
    .art_tile = VramMap_ArtTile(kVramBeeArt, 1),
    .render = kRenderCamera,
    .priority = 3,
    .width_px = 8,
};
static_assert(kMissile.art_tile == 0x2444);
constexpr uint8_t kMissileTouch = 0x87;              // harmful, 6 x 6
constexpr uint32_t kStatusClearedOnAppearing = 0xFC; // all but the mirror bits

enum : uint8_t { kAnimCharge = 0, kAnimFly = 1 };

constexpr int kMissileFloor = 224; // bee missiles vanish this far below LimitBottom

void Missile_Appear(ObjectSlot* slot) {
    slot->routine = kCharging;
    slot->status &= ~kStatusClearedOnAppearing;
    Obj_SetUpKind(slot, kMissile);
}

void Missile_FlyStraight(ObjectSlot* slot) {
    slot->routine = kStraight;
    slot->touch_type = kMissileTouch;
    slot->anim = kAnimFly;
}

void Missile_Draw(ObjectSlot* slot) {
    Anim_Step(slot, MissileAnim);
    Obj_Display(slot);
}

void Missile_Charge(ObjectSlot* slot) {
    const ObjectSlot* bee = MissileVars(*slot).parent;
    if (bee->id == kObjIdExplosion) {
        Obj_Delete(slot);
        return;
    }
    Missile_Draw(slot);
}
} // namespace

ObjectSlot* Missile_Fire(const ObjectSlot* shooter, const MissileLaunch& launch) {
    ObjectSlot* missile = Obj_FindFreeSlot();
    if (missile == nullptr) return nullptr;
    missile->id = kObjIdMissile;
    missile->subtype() = launch.subtype;
    missile->set_x_pos(int16_t(shooter->x_pos() + launch.dx));
    missile->set_y_pos(int16_t(shooter->y_pos() + launch.dy));
    missile->x_vel = launch.x_vel;
    missile->y_vel = launch.y_vel;
    missile->status = shooter->status & 0xFF;
    MissileVars vars(*missile);
    vars.timer = launch.delay;
    vars.parent = launch.parent;
    return missile;
}

void Missile_Main(ObjectSlot* slot) {
    switch (slot->routine) {
    case kWaiting:
        if (--MissileVars(*slot).timer >= 0) return;
        Missile_Appear(slot);
        if (slot->subtype() != 0) {
            Missile_FlyStraight(slot);
            Missile_Draw(slot);
            return;
        }
        [[fallthrough]];
    case kCharging: Missile_Charge(slot); return;
    case kFlying:
        slot->touch_type = kMissileTouch;
        slot->anim = kAnimFly;
        Obj_Move(slot);
        Missile_Draw(slot);
        if (slot->y_pos() > int(LimitBottom) + kMissileFloor) Obj_Delete(slot);
        return;
    case kStraight:
        if ((slot->render & kRenderOnScreen) == 0) {
            Obj_Delete(slot);
            return;
        }
        Obj_Move(slot);
        Missile_Draw(slot);
        return;
    }
}
