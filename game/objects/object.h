// The object table: 128 fixed slots, each one moving or animated thing on screen,
// driven once per frame by the routine of its id. Also the per-priority display
// lists that the sprite builder drains, and the small routines every object uses to
// be drawn, to remove itself and to create other objects.
#pragma once
#include "assets/format/fixed.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

constexpr int kObjectSlotCount = 128;
constexpr int kObjectReservedSlots = 32; // slots 0..31 are placed by fixed index
constexpr int kObjectIdCount = 141;      // ids 0..140; 0 marks a free slot
constexpr int kObjectScratchBytes = 30;
constexpr int kDisplayLevels = 8;
constexpr int kDisplayLevelRoom = 63;

// render bits
constexpr uint32_t kRenderXFlip = 0x01;
constexpr uint32_t kRenderYFlip = 0x02;
constexpr uint32_t kRenderCoordMask = 0x0C; // which camera positions the object
constexpr uint32_t kRenderScreen = 0x00;    // sprite coordinates, no camera, no culling
constexpr uint32_t kRenderCamera = 0x04;    // foreground camera: what level objects use
constexpr uint32_t kRenderBg1Camera = 0x08;
constexpr uint32_t kRenderBg3Camera = 0x0C;
constexpr uint32_t kRenderSecondPath = 0x40; // player: on the second path of loop chunks
constexpr uint32_t kRenderOnScreen = 0x80;   // emitted by the last sprite build

// status bits
constexpr uint32_t kStatusFacingLeft = 0x01;
constexpr uint32_t kStatusYFlip = 0x02; // the player: airborne
constexpr uint32_t kStatusAirborne = 0x02;
constexpr uint32_t kStatusRolling = 0x04;
constexpr uint32_t kStatusOnObject = 0x08; // player on an object / an object under the player
constexpr uint32_t kStatusRollJump = 0x10; // jumped while rolling: no air control
constexpr uint32_t kStatusPushing = 0x20;
constexpr uint32_t kStatusDestroyed = 0x80;

// One object. Fields in their fixed order; positions are 16.16 with the pixel part
// in the high half, velocities 8.8 pixels per frame.
struct ObjectSlot {
    uint8_t id;              // index into ObjectDispatchTable; 0 = free slot
    uint32_t render;         // kRender* bits
    uint16_t art_tile;       // name-table word added to every piece's pattern word
    const uint8_t* mappings; // sprite mappings; null = never drawn
    int32_t x;               // 16.16; screen-space objects: screen_y << 16 | screen_x
    int32_t y;               // 16.16, down is positive
    int16_t x_vel;           // 8.8 pixels per frame
    int16_t y_vel;           // 8.8 pixels per frame, positive = down
    int16_t ground_vel;      // speed along the surface, 8.8
    int8_t x_radius;         // horizontal half-extent for terrain probes
    int8_t y_radius;         // vertical half-extent for terrain probes and touch boxes
    uint8_t priority;        // display level, low three bits; 0 is in front
    uint8_t width_px;        // half-width for on-screen culling and platform tests
    uint8_t frame;           // current mapping frame
    uint8_t anim_frame;      // next step byte of the animation script
    uint8_t anim;            // animation the object asks for
    uint8_t prev_anim;       // animation last started; a difference restarts the script
    int8_t frame_time;       // frames left on the current animation step
    uint8_t touch_type;      // category (bits 6-7) and size index (bits 0-5); 0 = none
    uint32_t status;         // kStatus* bits
    uint8_t respawn_index;   // RespawnTable entry of the placement that made it; 0 = none
    uint8_t routine;         // state: 0 on the first run, then even numbers
    uint8_t routine2;        // secondary state; 2 while the player stands on a solid
    uint8_t angle;           // 256 steps per turn
    uint8_t scratch[kObjectScratchBytes]; // per-kind storage; byte 2 is the placement subtype

    // The halves of the 16.16 positions. The pixel part is a signed 16-bit value
    // and wraps like one.
    int16_t x_pos() const { return Fixed_Whole(x); }
    int16_t y_pos() const { return Fixed_Whole(y); }
    uint16_t x_sub() const { return Fixed_Sub(x); }
    uint16_t y_sub() const { return Fixed_Sub(y); }
    void set_x_pos(int16_t v) { x = Fixed_Join(v, x_sub()); }
    void set_y_pos(int16_t v) { y = Fixed_Join(v, y_sub()); }
    void set_x_sub(uint16_t v) { x = Fixed_Join(x_pos(), v); }
    void set_y_sub(uint16_t v) { y = Fixed_Join(y_pos(), v); }

    // Screen-space objects (render bits 2-3 clear) keep sprite coordinates in x:
    // 128 is the left (top) screen edge.
    int16_t screen_x() const { return static_cast<int16_t>(x_sub()); }
    int16_t screen_y() const { return x_pos(); }
    void set_screen_x(int16_t v) { set_x_sub(static_cast<uint16_t>(v)); }
    void set_screen_y(int16_t v) { set_x_pos(v); }

    // Written by object placement; the kind decides what it means.
    uint8_t& subtype() { return scratch[2]; }
    uint8_t subtype() const { return scratch[2]; }
};

// A named field inside the scratch bytes. Reads and writes copy bytes, so a kind may
// lay out its fields at any offset without aliasing the bytes as another type.
template <typename T, std::size_t Offset> class ScratchField {
    static_assert(std::is_trivially_copyable_v<T>);
    static_assert(Offset + sizeof(T) <= kObjectScratchBytes, "field runs past the scratch bytes");

  public:
    explicit ScratchField(ObjectSlot& slot) : bytes_(slot.scratch + Offset) {}
    ScratchField(const ScratchField&) = delete;

    operator T() const {
        T value;
        std::memcpy(&value, bytes_, sizeof value);
        return value;
    }
    ScratchField& operator=(T value) {
        std::memcpy(bytes_, &value, sizeof value);
        return *this;
    }
    ScratchField& operator=(const ScratchField& other) { return *this = static_cast<T>(other); }
    ScratchField& operator+=(T d) { return *this = static_cast<T>(static_cast<T>(*this) + d); }
    ScratchField& operator-=(T d) { return *this = static_cast<T>(static_cast<T>(*this) - d); }
    ScratchField& operator|=(T m) { return *this = static_cast<T>(static_cast<T>(*this) | m); }
    ScratchField& operator&=(T m) { return *this = static_cast<T>(static_cast<T>(*this) & m); }
    ScratchField& operator^=(T m) { return *this = static_cast<T>(static_cast<T>(*this) ^ m); }
    ScratchField& operator++() { return *this += T(1); }
    ScratchField& operator--() { return *this -= T(1); }
    T operator++(int) {
        T old = *this;
        ++*this;
        return old;
    }
    T operator--(int) {
        T old = *this;
        --*this;
        return old;
    }

  private:
    uint8_t* bytes_;
};

// Base of a kind's scratch view. A kind declares its fields once, e.g.
//   struct CrabVars : ScratchView {
//       using ScratchView::ScratchView;
//       ScratchField<int16_t, 0> walk_timer{slot};
//       ScratchField<uint8_t, 2> subtype{slot};
//   };
// and writes `CrabVars vars(*slot); vars.walk_timer = 60;`.
struct ScratchView {
    explicit ScratchView(ObjectSlot& s) : slot(s) {}
    ObjectSlot& slot;
};

// An object's per-frame routine; it switches on slot->routine.
using ObjectRoutine = void (*)(ObjectSlot* slot);

// One priority level of the display lists: the objects queued this frame, in order.
struct DisplayLevel {
    uint32_t count; // emptied (counted down to 0) by Sprite_BuildTable
    ObjectSlot* objects[kDisplayLevelRoom];
};

extern ObjectSlot ObjectTable[kObjectSlotCount];
extern DisplayLevel DisplayQueue[kDisplayLevels];
// Routines by object id (game/object_kinds.cpp); entry 0 is never run. Constant during
// play; only tests put probe routines in.
extern std::array<ObjectRoutine, kObjectIdCount> ObjectDispatchTable;
// While a slot's routine runs: how many slots follow it in the current pass.
extern int32_t ObjRunCounter;

// Runs every occupied slot once in ascending order. While the player (slot 0) is in
// routine 6 or above (dying, waiting for the restart) only slots 0..31 run; dynamic
// objects that were on screen in the last sprite build are queued unchanged.
void Obj_RunAll();
// Queues the object at its priority level; a full level drops it for this frame.
void Obj_Display(ObjectSlot* slot);
// Clears every field: the slot is free.
void Obj_Delete(ObjectSlot* slot);
// Frees the object's respawn entry (bit 7) so placement may create it again, then
// clears the slot. The routine of every id without one of its own.
void Obj_Unload(ObjectSlot* slot);
// Unloads the object when its 128-pixel column is left of the camera's column
// or more than 768 pixels right of it; otherwise displays it.
void Obj_DisplayOrUnload(ObjectSlot* slot);
// True when a 128-pixel column at level x lies left of the camera's column or more
// than 768 pixels right of it: what Obj_DisplayOrUnload unloads.
bool Obj_OutOfRange(int16_t x);
// First free dynamic slot (32..127), zero-filled; null when all are taken. The
// caller claims it by writing id; the new object's routine starts at 0.
ObjectSlot* Obj_FindFreeSlot();
// Empties the whole table and the display lists (game modes call it when they start).
void Obj_ClearAll();
// Id 36: keeps its slot and is never drawn.
void Obj_Idle(ObjectSlot* slot);
// Deletes the object when it is out of range (Obj_OutOfRange of its x_pos), without
// freeing a respawn entry, as the scenery leaves; otherwise displays it.
void Obj_DisplayOrDelete(ObjectSlot* slot);

// The index of a slot in ObjectTable, as objects store references to each other.
inline uint8_t Obj_SlotIndex(const ObjectSlot* slot) {
    return static_cast<uint8_t>(slot - ObjectTable);
}
