// Moving an object by its velocity.
#include "game/objects/motion.h"

void Obj_Move(ObjectSlot* slot) {
    // 16.16 plus 8.8: the velocity's fraction lands in the high byte of the fraction.
    slot->x = static_cast<int32_t>(static_cast<uint32_t>(slot->x) +
                                   (static_cast<uint32_t>(slot->x_vel) << 8));
    slot->y = static_cast<int32_t>(static_cast<uint32_t>(slot->y) +
                                   (static_cast<uint32_t>(slot->y_vel) << 8));
}

void Obj_MoveWithGravity(ObjectSlot* slot, int16_t gravity) {
    Obj_Move(slot);
    slot->y_vel = static_cast<int16_t>(slot->y_vel + gravity);
}
