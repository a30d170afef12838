// How the walking enemies (crab, beetle, lizard) fall onto the ground and keep to it.
#include "game/level_objects/level_objects.h"
#include "game/objects/motion.h"
#include "game/objects/object.h"
#include "game/objects/terrain.h"

bool Enemy_FallToFloor(ObjectSlot* slot) {
    Obj_MoveWithGravity(slot);
    const int16_t d = Obj_FloorDistance(slot, slot->x_pos());
    if (d >= 0) return false;
    slot->set_y_pos(int16_t(slot->y_pos() + d));
    slot->y_vel = 0;
    return true;
}

bool Enemy_WalkOnFloor(ObjectSlot* slot) {
    Obj_Move(slot);
    const int16_t d = Obj_FloorDistance(slot, slot->x_pos());
    if (!Enemy_CanFollowFloor(d)) return false;
    slot->set_y_pos(int16_t(slot->y_pos() + d));
    return true;
}
