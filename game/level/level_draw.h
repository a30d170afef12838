// Drawing the level into the two planes: plane A (0xC000) shows the foreground layout,
// plane B (0xE000) the background. Both planes are 64 × 32 cells and wrap; a level
// pixel (x, y) lands on the plane at x mod 512, y mod 256. At level start both planes
// are drawn whole; afterwards only the edge strips that the cameras request.
#pragma once
#include "platform/vram_map.h"
#include <cstdint>

// Redraw requests raised by the camera and the deformation, cleared as drawn.
// FgRedrawFlags: bit 0 top row, 1 bottom row, 2 left column, 3 right column.
extern uint16_t FgRedrawFlags;
// Background layer 2 and 3: bit 0 left column, bit 1 right column.
extern uint16_t Bg2RedrawFlags;
extern uint16_t Bg3RedrawFlags;

// Per block row of plane B in the first zone: 0 = drawn from Bg1CameraX across the
// whole plane; otherwise 2 × the index into the background camera list.
extern const uint8_t FirstZoneBgRowSources[16];

// Byte offset within a plane's name table of the block holding level pixel (x, y).
constexpr uint32_t Level_PlaneOffset(int16_t x, int16_t y) {
    return ((uint32_t(uint16_t(y)) >> 4) & 15) * 256 + ((uint32_t(uint16_t(x)) >> 4) & 31) * 4;
}

// Writes one block's four name-table words at vram (top-left cell), applying the
// chunk word's mirror bits.
void Level_DrawBlock(uint16_t chunk_word, const uint8_t* block, uint32_t vram);
// count blocks left to right from level position (x + dx, y + dy) of the given
// layout layer (LevelLayout or LevelLayout + 64); offset is that position's plane
// offset and wraps within its plane row.
void Level_DrawBlockRow(uint32_t plane_base, uint32_t offset, int16_t x, int16_t y, int16_t dx,
                        int16_t dy, const uint8_t* layer, int count);
// The same top to bottom; the offset wraps from the plane's bottom to its top.
void Level_DrawBlockColumn(uint32_t plane_base, uint32_t offset, int16_t x, int16_t y, int16_t dx,
                           int16_t dy, const uint8_t* layer, int count);
// 16 rows of 32 blocks around (x, y): the whole plane.
void Level_DrawPlane(int16_t x, int16_t y, const uint8_t* layer, uint32_t plane_base);
// The initial background of zones 0 and 6, row by row from FirstZoneBgRowSources.
void Level_DrawFirstZoneBg(int16_t y, const uint8_t* layer, uint32_t plane_base);
// The edge columns of a background band band_y..band_y + 47 below the layer camera
// (x, y) that flags asks for: bit 0 the column left of the view, bit 1 the one right of
// it. Clears the bits it draws.
void Level_DrawBandEdges(int16_t x, int16_t y, int16_t band_y, uint16_t& flags,
                         const uint8_t* layer, uint32_t plane_base);
// The background layer 2 columns (band 112..159) that flags asks for.
void Level_DrawBg2Edges(int16_t x, int16_t y, uint16_t& flags, const uint8_t* layer,
                        uint32_t plane_base);
// Both planes at level start (after Game_ClearScreen).
void Level_DrawInitial();
