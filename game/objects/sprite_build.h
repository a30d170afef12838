// The sprite builder: once per frame it turns the display lists into the game's copy
// of the sprite table (SpriteBuffer), front priority first, placing every mapping
// piece through the object's camera and leaving out objects that are off screen.
#pragma once
#include <cstdint>

// Sprite mappings, compiled-in bytes: a big-endian 16-bit offset per frame counted
// from the start; at each offset a piece count, then 5 bytes per piece:
// top offset (s8), size byte (bits 0-1 height - 1, bits 2-3 width - 1), big-endian
// pattern word added to art_tile, left offset (s8).
constexpr int kMappingPieceBytes = 5;

// Rebuilds SpriteBuffer from DisplayQueue and empties DisplayQueue. Sets render bit 7
// of every object it emitted and clears it on those it culled.
void Sprite_BuildTable();
