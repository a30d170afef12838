// Object placement around the camera. For now only the respawn table, which objects
// clear when they unload, and the entry points the level mode calls; the placement
// cursors that create the act's objects come with the level objects.
#pragma once
#include <cstdint>

// Indexed by a placed object's respawn index (1..255; 0 = untracked). Bit 7: the object
// exists, or was destroyed and must not come back; bits 0..6 belong to the object.
extern uint8_t RespawnTable[256];

// Creates the placed objects that come into the window around the camera. Empty until
// the level objects bring the placement cursors: no placed object appears yet.
void ObjPlace_Update();
