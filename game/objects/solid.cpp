// Solid objects for the player: boxes, platform surfaces and walls.
//
// All distances are 16-bit pixel differences between the player's and the object's
// positions, offset so that 0 is the box's left (or top) edge.
#include "game/objects/solid.h"

#include "game/player/player.h"

namespace {

ObjectSlot& Player() {
    return ObjectTable[0];
}

int16_t Wrap16(int v) {
    return static_cast<int16_t>(v);
}

bool Airborne(const ObjectSlot& p) {
    return (p.status & kStatusAirborne) != 0;
}

bool PlayerDying(const ObjectSlot& p) {
    return p.routine >= kPlayerRoutineDying;
}

void Report(int16_t* out, int16_t value) {
    if (out) *out = value;
}

// The player steps off the object it stood on before landing on another one.
ObjectSlot& PreviousStand(ObjectSlot& p) {
    return ObjectTable[PlayerVars(p).standing_slot];
}

// The player now stands on `o`: level, at rest vertically, its ground speed its
// horizontal speed.
void StandOn(ObjectSlot& p, ObjectSlot* o) {
    PlayerVars(p).standing_slot = Obj_SlotIndex(o);
    p.angle = 0;
    p.y_vel = 0;
    p.ground_vel = p.x_vel;
    if (Airborne(p)) Player_ResetOnLanding(&p);
    p.status |= kStatusOnObject;
    o->status |= kStatusOnObject;
}

// Leaving contact: a player that was pushing the object walks again.
void EndPush(ObjectSlot& p, ObjectSlot* o) {
    if ((o->status & kStatusPushing) == 0) return;
    p.anim = kPlayerAnimRun; // a changed animation number restarts the walk
    o->status &= ~kStatusPushing;
    p.status &= ~kStatusPushing;
}

void SetPush(ObjectSlot& p, ObjectSlot* o, bool pushing) {
    if (pushing) {
        o->status |= kStatusPushing;
        p.status |= kStatusPushing;
    } else {
        o->status &= ~kStatusPushing;
        p.status &= ~kStatusPushing;
    }
}

} // namespace

int Obj_SolidObject(ObjectSlot* slot, int16_t half_width, int16_t half_height, int16_t stand_height,
                    int16_t prev_x, int16_t* x_offset, int16_t* y_offset) {
    ObjectSlot& p = Player();
    if (slot->routine2 == 0)
        return Obj_SolidCollide(slot, half_width, half_height, x_offset, y_offset);

    const int16_t d = Wrap16(p.x_pos() - slot->x_pos() + half_width);
    if (Airborne(p) || d < 0 || d > 2 * half_width) {
        p.status &= ~kStatusOnObject;
        slot->status &= ~kStatusOnObject;
        slot->routine2 = 0;
        return kSolidNone;
    }
    if (!PlayerDying(p)) {
        p.set_y_pos(Wrap16(slot->y_pos() - p.y_radius - stand_height));
        p.set_x_pos(Wrap16(p.x_pos() + slot->x_pos() - prev_x));
    }
    return kSolidNone;
}

int Obj_SolidCollide(ObjectSlot* slot, int16_t half_width, int16_t half_height, int16_t* x_offset,
                     int16_t* y_offset) {
    ObjectSlot& p = Player();
    const int a = half_width;
    int16_t dx = Wrap16(p.x_pos() - slot->x_pos() + a);
    Report(x_offset, dx);
    if (dx < 0 || dx > 2 * a) {
        EndPush(p, slot);
        return kSolidNone;
    }
    const int h = half_height + p.y_radius;
    int16_t dy = Wrap16(p.y_pos() - slot->y_pos() + 4 + h);
    Report(y_offset, dy);
    if (dy < 0 || dy >= 2 * h) {
        EndPush(p, slot);
        return kSolidNone;
    }
    if (PlayerDying(p)) return kSolidNone;

    // How deep the player is in from the nearer side and from the nearer end; the
    // reported offsets turn negative in the right and lower halves.
    int16_t xo, yo;
    if (dx <= a) {
        xo = dx;
    } else {
        dx = Wrap16(dx - 2 * a);
        Report(x_offset, dx);
        xo = Wrap16(-dx);
    }
    if (dy <= h) {
        yo = dy;
    } else {
        dy = Wrap16(dy - 2 * h - 4);
        Report(y_offset, dy);
        yo = Wrap16(-dy);
    }

    if (static_cast<uint16_t>(xo) > static_cast<uint16_t>(yo)) {
        // Less deep vertically than horizontally: a contact from above or below.
        if (dy < 0) {
            if (p.y_vel == 0 && !Airborne(p)) { // pressed into the ground
                Player_Kill(&p);
                return kSolidBelow;
            }
            if (p.y_vel < 0) { // jumped into it
                p.set_y_pos(Wrap16(p.y_pos() - dy));
                p.y_vel = 0;
            }
            return kSolidBelow;
        }
        if (dy >= 16) {
            EndPush(p, slot);
            return kSolidNone;
        }
        const int16_t e = Wrap16(dy - 4);
        Report(y_offset, e);
        // The top can be landed on only within the object's width_px, which may be
        // narrower than the box the sides and the bottom use.
        const int w = p.x_pos() - slot->x_pos() + slot->width_px;
        if (w < 0 || w >= 2 * slot->width_px || p.y_vel < 0) return kSolidNone;
        p.set_y_pos(Wrap16(p.y_pos() - e));
        if (p.status & kStatusOnObject) {
            ObjectSlot& before = PreviousStand(p);
            before.status &= ~kStatusOnObject;
            before.routine2 = 0;
        }
        StandOn(p, slot);
        slot->routine2 = 2;
        return kSolidBelow;
    }

    // A side contact. Within 4 pixels of the top or bottom end the player slides past.
    if (yo <= 4) {
        SetPush(p, slot, false);
        return kSolidSide;
    }
    if ((dx > 0 && p.x_vel > 0) || (dx < 0 && p.x_vel < 0)) {
        p.x_vel = 0;
        p.ground_vel = 0;
    }
    p.set_x_pos(Wrap16(p.x_pos() - dx));
    SetPush(p, slot, !Airborne(p));
    return kSolidSide;
}

void Obj_PlatformLand(ObjectSlot* slot, int16_t top) {
    ObjectSlot& p = Player();
    const int t = p.y_pos() + p.y_radius + 4;
    if (top < t - 16 || top > t || PlayerDying(p)) return;
    p.set_y_pos(Wrap16(top - p.y_radius - 1));
    slot->routine = static_cast<uint8_t>(slot->routine + 2);
    if (p.status & kStatusOnObject) {
        ObjectSlot& before = PreviousStand(p);
        before.status &= ~kStatusOnObject;
        before.routine2 = 0;
        if (before.routine == 4) before.routine = 2;
    }
    StandOn(p, slot);
}

int Obj_PlatformExit(ObjectSlot* slot, int16_t offset, int16_t half_range, int16_t* x_offset) {
    ObjectSlot& p = Player();
    if (!Airborne(p)) {
        const int16_t d = Wrap16(p.x_pos() - slot->x_pos() + offset);
        Report(x_offset, d);
        if (d >= 0 && d < 2 * half_range) return 0;
    }
    p.status &= ~kStatusOnObject;
    slot->status &= ~kStatusOnObject;
    slot->routine = 2;
    return 1;
}

void Obj_SolidWall(ObjectSlot* slot, int16_t half_width, int16_t half_height) {
    ObjectSlot& p = Player();
    const int a = half_width;
    const int h = p.y_radius + half_height;
    const int16_t dx = Wrap16(p.x_pos() - slot->x_pos() + a);
    const int16_t dy = Wrap16(p.y_pos() - slot->y_pos() + h + 4);
    if (dx < 0 || dx > 2 * a || dy < 0 || dy >= 2 * h || PlayerDying(p)) {
        EndPush(p, slot);
        return;
    }
    // Depth from the nearer side and end, and the signed offset that moves the
    // player out there.
    const int16_t xo = dx <= a ? dx : Wrap16(2 * a - dx);
    const int16_t sx = dx <= a ? dx : Wrap16(dx - 2 * a);
    const int16_t yo = dy <= h ? dy : Wrap16(2 * h - dy);
    const int16_t sy = dy <= h ? dy : Wrap16(dy - 2 * h);

    if (static_cast<uint16_t>(xo) > static_cast<uint16_t>(yo)) {
        // From above nothing happens: the wall has no top to stand on.
        if (p.y_vel < 0 && sy < 0) {
            p.set_y_pos(Wrap16(p.y_pos() - sy));
            p.y_vel = 0;
            EndPush(p, slot);
        }
        return;
    }
    if ((sx > 0 && p.x_vel >= 0) || (sx < 0 && p.x_vel < 0)) {
        p.set_x_pos(Wrap16(p.x_pos() - sx));
        p.ground_vel = 0;
        p.x_vel = 0;
    }
    SetPush(p, slot, !Airborne(p));
}
