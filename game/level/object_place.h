// Object placement around the camera. For now only the respawn table, which objects
// clear when they unload; the placement cursors come with level play.
#pragma once
#include <cstdint>

// Indexed by a placed object's respawn index (1..255; 0 = untracked). Bit 7: the object
// exists, or was destroyed and must not come back; bits 0..6 belong to the object.
extern uint8_t RespawnTable[256];
