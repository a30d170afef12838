// Object placement state shared with the object system.
#include "game/level/object_place.h"

#include "platform/game_ram.h"

GAME_RAM uint8_t RespawnTable[256];

// Stand-in: the placement streaming arrives with the level objects and fills it; its
// state will be level RAM, cleared by the level start.
void ObjPlace_Update() {}
