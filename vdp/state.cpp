// Saving and restoring the VDP's machine state.
#include "vdp/state.h"

#include <cstring>

// Copies memory, write cursors, registers and callbacks, but not the sprite lists or colour table,
// since each drawn frame rebuilds those from VRAM and CRAM.
void VDP_SaveState(VDPSnapshot& out) {
    std::memcpy(out.vram, Vdp.vram, sizeof out.vram);
    std::memcpy(out.cram, Vdp.cram, sizeof out.cram);
    // Saved so that an interrupted run of writes can resume: after a seek to 0x100 and a 32-byte
    // write, the cursor is 0x120.
    out.vram_cursor = Vdp.vram_cursor;
    out.cram_cursor = Vdp.cram_cursor;
    out.plane_a_base = Vdp.plane_a_base;
    out.plane_b_base = Vdp.plane_b_base;
    out.sprite_base = Vdp.sprite_base;
    out.hscroll_base = Vdp.hscroll_base;
    out.plane_width = Vdp.plane_width;
    out.plane_height = Vdp.plane_height;
    out.backdrop_colour = Vdp.backdrop_colour;
    out.vscroll_a = Vdp.vscroll_a;
    out.vscroll_b = Vdp.vscroll_b;
    out.raster_line = Vdp.raster_line;
    out.raster_callback = Vdp.raster_callback;
    out.frame_callback = Vdp.frame_callback;
}

// Assigns fields directly, without the setters' range checks, so the snapshot must already hold
// values they would accept.
void VDP_RestoreState(const VDPSnapshot& in) {
    // This copy bypasses Caches_MarkWritten, hence the full invalidation at the end.
    std::memcpy(Vdp.vram, in.vram, sizeof in.vram);
    std::memcpy(Vdp.cram, in.cram, sizeof in.cram);
    Vdp.vram_cursor = in.vram_cursor;
    Vdp.cram_cursor = in.cram_cursor;
    Vdp.plane_a_base = in.plane_a_base;
    Vdp.plane_b_base = in.plane_b_base;
    Vdp.sprite_base = in.sprite_base;
    Vdp.hscroll_base = in.hscroll_base;
    Vdp.plane_width = in.plane_width;
    Vdp.plane_height = in.plane_height;
    Vdp.backdrop_colour = in.backdrop_colour;
    Vdp.vscroll_a = in.vscroll_a;
    Vdp.vscroll_b = in.vscroll_b;
    Vdp.raster_line = in.raster_line;
    Vdp.raster_callback = in.raster_callback;
    Vdp.frame_callback = in.frame_callback;
    // The plane pictures and decoded pattern rows were derived from the old VRAM.
    VDP_InvalidateCaches();
}
