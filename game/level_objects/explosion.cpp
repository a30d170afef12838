// Id 39: the explosion left where an enemy was destroyed. Not yet drawn: its mappings
// arrive with the explosion art.
#include "game/level_objects/score.h"

void Explosion_Main(ObjectSlot* slot) {
    Obj_Delete(slot);
}
