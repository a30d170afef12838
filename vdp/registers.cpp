// The VDP registers: where each table lies in VRAM, the plane size, the backdrop colour,
// the vertical scrolls and the raster split line, each set through a checked setter.
#include <cstdio>

#include "vdp/vdp.h"

namespace {
// Highest accepted table locations: each table fits inside VRAM at its largest size
// (a 0x2000-byte plane, the 80-entry sprite table, the 224-line scroll table).
constexpr uint32_t kPlaneLimit = 0xE000;
constexpr uint32_t kSpriteLimit = 0xFD80;
constexpr uint32_t kHScrollLimit = 0xFC80;
constexpr uint64_t kPlaneCellLimit = 0x1000; // two bytes per cell: 0x2000 bytes

// A table's location is rounded down to its boundary; one past the limit is refused
// with the operation's message and changes nothing.
void SetLocation(uint32_t address, uint32_t boundary, uint32_t limit, const char* message,
                 uint32_t& base) {
    const uint32_t a = address & ~(boundary - 1);
    if (a > limit) {
        std::puts(message);
        return;
    }
    base = a;
}
} // namespace

void VDP_SetPlaneALocation(uint32_t address) {
    SetLocation(address, 0x400, kPlaneLimit, "VDP_SetPlaneALocation: Out-of-bounds",
                Vdp.plane_a_base);
}

void VDP_SetPlaneBLocation(uint32_t address) {
    SetLocation(address, 0x2000, kPlaneLimit, "VDP_SetPlaneBLocation: Out-of-bounds",
                Vdp.plane_b_base);
}

void VDP_SetSpriteLocation(uint32_t address) {
    SetLocation(address, 0x200, kSpriteLimit, "VDP_SetSpriteLocation: Out-of-bounds",
                Vdp.sprite_base);
}

void VDP_SetHScrollLocation(uint32_t address) {
    SetLocation(address, 0x400, kHScrollLimit, "VDP_SetHScrollLocation: Out-of-bounds",
                Vdp.hscroll_base);
}

void VDP_SetPlaneSize(uint32_t width, uint32_t height) {
    // 64-bit product: two large sizes must not wrap into an accepted one.
    if (uint64_t{width} * height > kPlaneCellLimit) {
        std::printf("VDP_SetPlaneSize: Requested plane size exceeds 0x%04X bytes\n",
                    static_cast<unsigned>(kPlaneCellLimit * 2));
        return;
    }
    // The rasterizer wraps plane coordinates by the size, so an empty plane cannot be drawn.
    if (width == 0 || height == 0) {
        std::puts("VDP_SetPlaneSize: Empty plane");
        return;
    }
    Vdp.plane_width = width;
    Vdp.plane_height = height;
}

void VDP_SetBackgroundColour(uint8_t index) {
    if (index >= vdp::kCramColours) {
        std::puts("VDP_SetBackgroundColour: Illegal colour index");
        return;
    }
    Vdp.backdrop_colour = index;
}

void VDP_SetVScroll(int16_t plane_a, int16_t plane_b) {
    Vdp.vscroll_a = plane_a;
    Vdp.vscroll_b = plane_b;
}

void VDP_SetRasterLine(int16_t line) {
    Vdp.raster_line = line;
}

void VDP_ResetRegisters(VDPCallback raster_callback, VDPCallback frame_callback) {
    Vdp.plane_width = 32;
    Vdp.plane_height = 32;
    Vdp.plane_a_base = 0;
    Vdp.plane_b_base = 0;
    Vdp.sprite_base = 0;
    Vdp.hscroll_base = 0;
    Vdp.backdrop_colour = 0;
    Vdp.vscroll_a = 0;
    Vdp.vscroll_b = 0;
    Vdp.raster_line = -1;
    Vdp.raster_callback = raster_callback;
    Vdp.frame_callback = frame_callback;
}
