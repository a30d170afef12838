// Object placement state shared with the object system.
#include "game/level/object_place.h"

uint8_t RespawnTable[256];
