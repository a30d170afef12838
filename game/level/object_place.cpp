// Object placement streaming: the two cursors, their tracked counts and the respawn
// table.
#include "game/level/object_place.h"

#include <cstring>

#include "assets/data/zone_tables.h"
#include "assets/format/fixed.h"
#include "game/level/camera.h"
#include "game/objects/object.h"
#include "platform/game_main.h"
#include "platform/game_ram.h"

GAME_RAM uint8_t RespawnTable[256];
LEVEL_RAM ObjPlaceState ObjPlace;

namespace {
constexpr uint16_t kRoutineRunning = 2;
constexpr int kColumn = 128;      // window columns
constexpr int kWindowRight = 768; // the window ends 768 pixels right of the camera's column

int EntryX(const uint8_t* e) {
    return Bytes_ReadBE16(e);
}
bool Tracked(const uint8_t* e) {
    return (e[4] & kPlacementTracked) != 0;
}

// Moves a cursor forward past every entry with x < limit, counting tracked ones.
void PassBelow(const uint8_t*& cursor, uint8_t& count, int limit) {
    while (EntryX(cursor) < limit) {
        count = static_cast<uint8_t>(count + Tracked(cursor));
        cursor += zones::kPlacementEntryBytes;
    }
}

// Camera moved right: create what enters on the right, then let the left edge follow.
void ScanRight(int column) {
    while (EntryX(ObjPlace.right) < column + kWindowRight) {
        uint8_t index = 0;
        if (Tracked(ObjPlace.right)) index = ObjPlace.right_count++;
        if (!ObjPlace_Spawn(index, ObjPlace.right)) {
            if (index != 0) ObjPlace.right_count--;
            break;
        }
    }
    PassBelow(ObjPlace.left, ObjPlace.left_count, column - kColumn);
}

// Camera moved left: create what enters on the left, then pull the right edge back.
void ScanLeft(int column) {
    if (column - kColumn >= 0) {
        while (ObjPlace.left != ObjPlace.list_start) {
            const uint8_t* entry = ObjPlace.left - zones::kPlacementEntryBytes;
            if (EntryX(entry) <= column - kColumn) break;
            uint8_t index = 0;
            if (Tracked(entry)) index = --ObjPlace.left_count;
            const uint8_t* cursor = entry;
            if (!ObjPlace_Spawn(index, cursor)) {
                if (index != 0) ObjPlace.left_count++;
                break;
            }
            ObjPlace.left = entry;
        }
    }
    // The objects right of the window delete themselves; the cursor only forgets them.
    while (ObjPlace.right != ObjPlace.list_start) {
        const uint8_t* entry = ObjPlace.right - zones::kPlacementEntryBytes;
        if (EntryX(entry) < column + kWindowRight) break;
        ObjPlace.right_count = static_cast<uint8_t>(ObjPlace.right_count - Tracked(entry));
        ObjPlace.right = entry;
    }
}

} // namespace

void ObjPlace_Start(const uint8_t* list) {
    const int camera_x = Fixed_Whole(CameraX);
    ObjPlace.routine = kRoutineRunning;
    ObjPlace.left_count = ObjPlace.right_count = 1;
    ObjPlace.list_start = ObjPlace.left = ObjPlace.right = list;
    std::memset(RespawnTable, 0, sizeof RespawnTable);
    int first = (camera_x - kColumn) & 0xFF80;
    if (camera_x - kColumn < 0) first = 0;
    PassBelow(ObjPlace.right, ObjPlace.right_count, first);
    if (first - kColumn >= 0) PassBelow(ObjPlace.left, ObjPlace.left_count, first - kColumn);
    ObjPlace.last_column = -1;
}

void ObjPlace_Reset() {
    ObjPlace = ObjPlaceState{};
}

bool ObjPlace_Spawn(uint8_t index, const uint8_t*& cursor) {
    const PlacementEntry entry = Placement_Read(cursor);
    if (entry.tracked()) {
        if (RespawnTable[index] & kRespawnLoaded) {
            cursor += zones::kPlacementEntryBytes;
            return true;
        }
        RespawnTable[index] |= kRespawnLoaded;
    }
    ObjectSlot* slot = Obj_FindFreeSlot();
    if (!slot) return false;
    slot->set_x_pos(static_cast<int16_t>(entry.x));
    slot->set_y_pos(static_cast<int16_t>(entry.y()));
    const uint32_t flips = ((entry.y_word & kPlacementMirrorX) ? kRenderXFlip : 0) |
                           ((entry.y_word & kPlacementMirrorY) ? kRenderYFlip : 0);
    slot->render = flips;
    slot->status = flips; // the same two bits: facing left, upside down
    if (entry.tracked()) slot->respawn_index = index;
    slot->id = entry.id();
    slot->subtype() = entry.subtype;
    cursor += zones::kPlacementEntryBytes;
    return true;
}

void ObjPlace_Update() {
    const int camera_x = Fixed_Whole(CameraX);
    if (ObjPlace.routine == 0)
        ObjPlace_Start(ObjPlacementTable[(ZoneAct >> 8) * zones::kActsPerZone + (ZoneAct & 3)]);
    if (ObjPlace.routine != kRoutineRunning) return;
    const int column = camera_x & 0xFF80;
    if (column > ObjPlace.last_column) {
        ObjPlace.last_column = static_cast<int16_t>(column);
        ScanRight(column);
    } else if (column < ObjPlace.last_column) {
        ObjPlace.last_column = static_cast<int16_t>(column);
        ScanLeft(column);
    }
}
