// Object placement around the camera. Every act has a list of placed objects sorted by
// x; only those near the camera exist as slots. Two cursors into the list bound a
// window of 128-pixel columns from C - 128 to C + 767 (C = CameraX & 0xFF80): objects
// are created as they enter the window and delete themselves when they leave it
// (Obj_DisplayOrUnload). The respawn table remembers which tracked placements exist
// or were destroyed, so none is created twice and a destroyed one stays away.
#pragma once
#include <cstdint>

// Indexed by a placed object's respawn index (1..255; 0 = untracked). Bit 7: the object
// exists, or was destroyed and must not come back; bits 0..6 belong to the object.
extern uint8_t RespawnTable[256];
constexpr uint8_t kRespawnLoaded = 0x80; // bit 7 of a RespawnTable entry

// The placement state. Cleared by the level start.
struct ObjPlaceState {
    uint16_t routine;          // 0 = not started, 2 = running
    const uint8_t* list_start; // the act's list
    const uint8_t* left;       // first entry with x >= C - 128
    const uint8_t* right;      // first entry with x >= C + 768
    uint8_t left_count;        // 1 + tracked entries before the left cursor
    uint8_t right_count;       // 1 + tracked entries before the right cursor
    int16_t last_column;       // C of the last update
};
extern ObjPlaceState ObjPlace;

// Clears the placement state at level start: the next update starts placement anew.
void ObjPlace_Reset();
// Starts placement over a list: both cursors past the entries left of the camera's
// window, the respawn table cleared. The update's first call does it with the act's
// list from ObjPlacementTable.
void ObjPlace_Start(const uint8_t* list);
// Starts placement (first call of a level) or creates the objects of the columns the
// camera has moved into since the last call.
void ObjPlace_Update();
// Creates the object of the entry under `cursor` with respawn index `index` (0 for an
// untracked entry). Returns false, leaving the cursor on the entry, when no dynamic
// slot is free; otherwise moves the cursor past it. A tracked entry whose object
// exists or was destroyed is passed over without creating anything.
bool ObjPlace_Spawn(uint8_t index, const uint8_t*& cursor);
