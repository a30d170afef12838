// The frame rasterizer: turns the VDP state into one 398x224 picture, line by line.
// Each line is composed in a small buffer of CRAM indices (backdrop, plane B, plane A,
// then the line's sprites, decided by the per-pixel priority marks) and converted to
// RGBA words once it is complete.
#pragma once
#include <cstdint>

#include "vdp/vdp.h"

// Rasterizes the current state, runs the frame callback, hands the picture to the host
// and polls for a quit request; does not return if the user asked to quit. When the host
// says nobody looks at this frame's picture, the frame is passed over instead
// (VDP_PassOverFrame) and the host gets the previous picture.
void VDP_RenderFrame();

// Only the rasterizing part of VDP_RenderFrame: sprite lists, colours and the 224 lines
// with the raster split (so the raster callback may run), but neither the frame callback
// nor the host.
void VDP_RasterizeFrame();

// A frame without its pixels: the sprite lists are built and the lines are walked with the
// raster split as VDP_RasterizeFrame walks them, so the raster callback runs at the same
// places and every fault a drawn line reports (a sprite pattern past the end of VRAM) is
// reported the same number of times, in the same order. The decoded caches are left to
// the next drawn frame, which catches up with every VRAM write made meanwhile.
void VDP_PassOverFrame();

// Adds every sprite of the link chain to the lists of the lines it covers (lists must
// start cleared). The chain is walked at most 64 times, the number of entries a six-bit
// link can reach, so a chain that never ends still finishes.
void VDP_BuildLineSprites();

// Converts the 64 CRAM words into colour_table.
void VDP_ConvertPalette();

// Draws the part of one sprite entry (in VRAM) that lies on screen line y, into a line
// of CRAM indices and priority marks (colour_row and priority_row point at buffer column
// 0 of a 462-wide line). Its patterns come from the decoded rows, which are
// current while VDP_RasterizeFrame runs.
void VDP_RenderSpriteLine(uint8_t* colour_row, uint8_t* priority_row, const uint8_t* entry, int y);
