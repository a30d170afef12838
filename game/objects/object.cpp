// The object table and its per-frame pass, the display lists and the shared
// routines objects use to be drawn, removed and created.
#include "game/objects/object.h"

#include <cassert>

#include "assets/format/fixed.h"
#include "game/level/camera.h"
#include "game/level/object_place.h"
#include "platform/game_ram.h"

LEVEL_RAM ObjectSlot ObjectTable[kObjectSlotCount];
LEVEL_RAM DisplayLevel DisplayQueue[kDisplayLevels];
GAME_RAM int32_t ObjRunCounter;

// The player's routines from this one on: dying, then waiting for the restart.
constexpr uint8_t kPlayerRoutineDying = 6;

static void Obj_RunRange(int first, int end) {
    ObjRunCounter = end - 1 - first;
    for (int i = first; i < end; ++i, --ObjRunCounter) {
        ObjectSlot* slot = &ObjectTable[i];
        if (slot->id == 0) continue;
        // Ids above 140 are never created; a debug build stops on one at once.
        assert(slot->id < kObjectIdCount);
        ObjectDispatchTable[slot->id](slot);
    }
}

void Obj_RunAll() {
    if (ObjectTable[0].routine < kPlayerRoutineDying) {
        Obj_RunRange(0, kObjectSlotCount);
        return;
    }
    // The player is dying: the reserved slots (player, title card, game over) go on,
    // dynamic objects freeze and stay visible where they were last drawn.
    Obj_RunRange(0, kObjectReservedSlots);
    for (int i = kObjectReservedSlots; i < kObjectSlotCount; ++i) {
        ObjectSlot* slot = &ObjectTable[i];
        if (slot->id != 0 && (slot->render & kRenderOnScreen) != 0) Obj_Display(slot);
    }
}

void Obj_Display(ObjectSlot* slot) {
    DisplayLevel& level = DisplayQueue[slot->priority & 7];
    if (level.count < kDisplayLevelRoom) level.objects[level.count++] = slot;
}

void Obj_Delete(ObjectSlot* slot) {
    *slot = ObjectSlot{};
}

void Obj_Unload(ObjectSlot* slot) {
    if (slot->respawn_index != 0) RespawnTable[slot->respawn_index] &= uint8_t(~kRespawnLoaded);
    Obj_Delete(slot);
}

bool Obj_OutOfRange(int16_t x) {
    // Both sides rounded to 128-pixel columns; an object left of the camera's
    // column wraps to a large unsigned distance and goes as well.
    const uint16_t camera_x = static_cast<uint16_t>(Fixed_Whole(CameraX));
    const uint16_t column = static_cast<uint16_t>(camera_x - 128) & 0xFF80;
    const uint16_t distance = static_cast<uint16_t>((static_cast<uint16_t>(x) & 0xFF80) - column);
    return distance > 768;
}

void Obj_DisplayOrUnload(ObjectSlot* slot) {
    if (Obj_OutOfRange(slot->x_pos()))
        Obj_Unload(slot);
    else
        Obj_Display(slot);
}

ObjectSlot* Obj_FindFreeSlot() {
    for (int i = kObjectReservedSlots; i < kObjectSlotCount; ++i) {
        if (ObjectTable[i].id == 0) return &ObjectTable[i];
    }
    return nullptr;
}

void Obj_ClearAll() {
    for (ObjectSlot& slot : ObjectTable)
        slot = ObjectSlot{};
    for (DisplayLevel& level : DisplayQueue)
        level.count = 0;
}

void Obj_Idle(ObjectSlot*) {}

void Obj_DisplayOrDelete(ObjectSlot* slot) {
    if (Obj_OutOfRange(slot->x_pos()))
        Obj_Delete(slot);
    else
        Obj_Display(slot);
}
