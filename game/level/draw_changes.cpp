// The per-frame edge drawing. Nothing is drawn yet: the planes change only where the
// modes write them until level drawing exists.
#include "game/level/draw_changes.h"

void Level_DrawChanges() {}

void Level_DrawBgChanges() {}
