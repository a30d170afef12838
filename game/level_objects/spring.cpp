// Id 65: the spring. The vertical one throws a player who lands on it up; the horizontal
// one throws a player who pushes against it away from its face and locks the player's
// left-right control for 15 frames; the downward one, drawn upside down, throws a player
// who hits it from below down. Subtype bit 1 makes the weaker spring (palette line 1,
// 10 pixels per frame in place of 16), bit 4 the horizontal one, bit 5 the downward one.
// After a throw the spring plays its script, then rests and is solid again.
#include <array>

#include "assets/data/zone_object_data.h"
#include "game/level_objects/level_objects.h"
#include "game/objects/anim.h"
#include "game/objects/object_kind.h"
#include "game/objects/solid.h"
#include "game/player/player.h"
#include "platform/vram_map.h"

namespace {
enum : uint8_t {
    kSetUp = 0,
    kUp = 2,
    kUpThrowing = 4,
    kUpRearm = 6,
    kSide = 8,
    kSideThrowing = 10,
    kSideRearm = 12,
    kDown = 14,
    kDownThrowing = 16,
    kDownRearm = 18,
};

struct SpringVars : ScratchView {
    using ScratchView::ScratchView;
    ScratchField<int16_t, 10> power{slot}; // the throw's speed, negative (up or back)
};

constexpr ObjectKind kSpring = {
    .mappings = SpringMappings,
    .art_tile = VramMap_ArtTile(kVramSpringArt),
    .render = kRenderCamera,
    .priority = 4,
    .width_px = 16,
};
static_assert(kSpring.art_tile == 0x0523);
constexpr uint16_t kSideArtTile = VramMap_ArtTile(kVramSpringSideArt);
static_assert(kSideArtTile == 0x0533);
constexpr uint16_t kWeakerLine = 1 << kArtTileLineShift; // palette line 1
static_assert(kWeakerLine == 0x2000);
constexpr uint8_t kSideWidth = 8;

// The throw's speed by subtype bits 1..3. The placement data uses only bit 1; the
// entries for bits 2 and 3 repeat the first two, so the power always follows bit 1 as
// the palette line does.
constexpr std::array<int16_t, 8> SpringPowerTable = {-0x1000, -0x0A00, -0x1000, -0x0A00,
                                                     -0x1000, -0x0A00, -0x1000, -0x0A00};
static_assert(SpringPowerTable[0] == -0x1000 && SpringPowerTable[1] == -0x0A00);

constexpr uint8_t kSubtypeWeaker = 0x02;
constexpr uint8_t kSubtypeSide = 0x10;
constexpr uint8_t kSubtypeDown = 0x20;

constexpr uint8_t kAnimSide = 1; // the horizontal spring's throw (frames 3..5)
constexpr uint8_t kSideRestFrame = 3;

constexpr int16_t kThrowShift = 8;        // the player is moved this far off the spring
constexpr uint16_t kSideControlLock = 15; // frames the thrown player ignores left and right

// The upright spring's box: 27 px each side, 8 up and down, stood on 16 above its centre.
constexpr int16_t kUpHalfWidth = 27, kUpHalfHeight = 8, kUpStandHeight = 16;
// The horizontal spring's box.
constexpr int16_t kSideHalfWidth = 19, kSideHalfHeight = 14, kSideStandHeight = 15;
// Obj_SolidCollide reports a contact from below as a y offset of -5 or less; landing on
// the top reports -4 or more.
constexpr int16_t kFromBelow = -5;

// Back to rest in `routine`. prev_anim is set apart from anim, so that the next throw
// starts the script from its first step.
void Spring_Rearm(ObjectSlot* slot, uint8_t routine) {
    slot->prev_anim = uint8_t(slot->anim + 1);
    slot->routine = routine;
}

// Up or down: the player leaves the ground with y_vel `speed` in the spring pose.
void Spring_Launch(ObjectSlot* slot, int16_t speed) {
    ObjectSlot& p = ObjectTable[0];
    p.y_vel = speed;
    p.status = (p.status | kStatusAirborne) & ~kStatusOnObject;
    p.anim = kPlayerAnimSpring;
    p.routine = 2;
    slot->status &= ~kStatusOnObject;
    slot->routine2 = 0;
    Anim_Step(slot, SpringAnim);
}

void Spring_ThrowUp(ObjectSlot* slot) {
    slot->routine = kUpThrowing;
    ObjectSlot& p = ObjectTable[0];
    p.set_y_pos(int16_t(p.y_pos() - kThrowShift));
    Spring_Launch(slot, SpringVars(*slot).power);
}

void Spring_ThrowDown(ObjectSlot* slot) {
    slot->routine = kDownThrowing;
    ObjectSlot& p = ObjectTable[0];
    p.set_y_pos(int16_t(p.y_pos() - kThrowShift));
    Spring_Launch(slot, int16_t(-SpringVars(*slot).power));
}

// Away from the spring's face: left when it faces left (status bit 0), else right.
void Spring_ThrowSideways(ObjectSlot* slot) {
    slot->routine = kSideThrowing;
    ObjectSlot& p = ObjectTable[0];
    const int16_t power = SpringVars(*slot).power;
    if (slot->status & kStatusFacingLeft) {
        p.x_vel = power;
        p.set_x_pos(int16_t(p.x_pos() - kThrowShift));
    } else {
        p.x_vel = int16_t(-power);
        p.set_x_pos(int16_t(p.x_pos() + kThrowShift));
    }
    PlayerVars(p).control_lock = kSideControlLock;
    p.ground_vel = p.x_vel;
    p.status ^= kStatusFacingLeft;
    if ((p.status & kStatusRolling) == 0) p.anim = kPlayerAnimWalk;
    slot->status &= ~kStatusPushing;
    p.status &= ~kStatusPushing;
}

void Spring_SetUp(ObjectSlot* slot) {
    Obj_SetUpKind(slot, kSpring);
    slot->routine = kUp;
    const uint8_t subtype = slot->subtype();
    if (subtype & kSubtypeSide) {
        slot->routine = kSide;
        slot->art_tile = kSideArtTile;
        slot->anim = kAnimSide;
        slot->width_px = kSideWidth;
        slot->frame = kSideRestFrame;
    }
    if (subtype & kSubtypeDown) {
        // Hung upside down: mirrored now, and by every step of its script.
        slot->status |= kStatusYFlip;
        slot->render |= kRenderYFlip;
        slot->routine = kDown;
    }
    if (subtype & kSubtypeWeaker) slot->art_tile = uint16_t(slot->art_tile + kWeakerLine);
    SpringVars(*slot).power = SpringPowerTable[(subtype >> 1) & 7];
}

void Spring_Up(ObjectSlot* slot) {
    Obj_SolidObject(slot, kUpHalfWidth, kUpHalfHeight, kUpStandHeight, slot->x_pos());
    if (slot->routine2 != 0) Spring_ThrowUp(slot);
}

void Spring_Side(ObjectSlot* slot) {
    Obj_SolidObject(slot, kSideHalfWidth, kSideHalfHeight, kSideStandHeight, slot->x_pos());
    if (slot->status & kStatusPushing) Spring_ThrowSideways(slot);
}

// Fires when the player, alive, hits its underside; standing on its back does nothing.
void Spring_Down(ObjectSlot* slot) {
    int16_t y_offset = 0;
    const int contact = Obj_SolidObject(slot, kUpHalfWidth, kUpHalfHeight, kUpStandHeight,
                                        slot->x_pos(), nullptr, &y_offset);
    const bool player_alive = ObjectTable[0].routine < 6;
    if (contact == kSolidBelow && y_offset <= kFromBelow && player_alive) Spring_ThrowDown(slot);
}
} // namespace

void Spring_Main(ObjectSlot* slot) {
    switch (slot->routine) {
    case kSetUp: Spring_SetUp(slot); break;
    case kUp: Spring_Up(slot); break;
    case kSide: Spring_Side(slot); break;
    case kDown: Spring_Down(slot); break;
    case kUpThrowing:
    case kSideThrowing:
    case kDownThrowing: Anim_Step(slot, SpringAnim); break; // the script's end: routine + 2
    case kUpRearm: Spring_Rearm(slot, kUp); break;
    case kDownRearm: Spring_Rearm(slot, kDown); break;
    case kSideRearm: Spring_Rearm(slot, kSide); break;
    }
    Obj_DisplayOrDelete(slot);
}
