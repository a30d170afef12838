// Touch response. The touchable objects (rings, enemies and their missiles) arrive
// with the zone's objects, and the touch boxes and their responses with them; until
// then nothing can be touched and Touch_Check has nothing to compare.
#include "game/objects/touch.h"

#include "platform/game_ram.h"

LEVEL_RAM uint16_t EnemyChain;

void Touch_Check(ObjectSlot*) {}
