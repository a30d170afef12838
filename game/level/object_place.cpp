// Object placement state shared with the object system.
#include "game/level/object_place.h"

#include "platform/game_ram.h"

GAME_RAM uint8_t RespawnTable[256];

// Stand-ins: the placement streaming arrives with the level objects and fills these.
void ObjPlace_Reset() {}
void ObjPlace_Update() {}
