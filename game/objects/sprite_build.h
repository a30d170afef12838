// The sprite builder: once per frame it turns the display lists into the game's copy
// of the sprite table (SpriteBuffer), front priority first, placing every mapping
// piece through the object's camera and leaving out objects that are off screen.
#pragma once
#include "assets/format/mappings.h"
#include <cstdint>

// The sprite mappings' format (kMappingPieceBytes, ...) is in assets/format/mappings.h.

// Rebuilds SpriteBuffer from DisplayQueue and empties DisplayQueue. Sets render bit 7
// of every object it emitted and clears it on those it culled.
void Sprite_BuildTable();
