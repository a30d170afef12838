// Id 52: the title card. Not yet drawn: its mappings arrive with the card's art.
#include "game/level_objects/score.h"

void TitleCard_Main(ObjectSlot*) {}
