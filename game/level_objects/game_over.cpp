// Id 57: the game-over text. Not yet drawn: its mappings arrive with the letters' art.
#include "game/level_objects/score.h"

void GameOver_Main(ObjectSlot* slot) {
    Obj_Delete(slot);
}
