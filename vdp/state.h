// The VDP's machine state apart from the rasterizer's per-frame buffers: both memories,
// the write cursors, the registers and the two callbacks. Saved and put back whole, so
// that a run can be restored to an earlier frame and carry on exactly as it did.
#pragma once
#include <cstdint>

#include "vdp/vdp.h"

struct VDPSnapshot {
    uint8_t vram[vdp::kVramSize];
    uint16_t cram[vdp::kCramColours];
    uint32_t vram_cursor;
    uint32_t cram_cursor;
    uint32_t plane_a_base;
    uint32_t plane_b_base;
    uint32_t sprite_base;
    uint32_t hscroll_base;
    uint32_t plane_width;
    uint32_t plane_height;
    uint8_t backdrop_colour;
    int16_t vscroll_a; // the vertical scroll values
    int16_t vscroll_b;
    int16_t raster_line;
    VDPCallback raster_callback;
    VDPCallback frame_callback;
};

void VDP_SaveState(VDPSnapshot& out);
// Puts the state back and drops whatever the rasterizer derived from the old one.
void VDP_RestoreState(const VDPSnapshot& in);
