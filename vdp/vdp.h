// The video display processor: its memories, registers and the checked operations
// through which the game writes them. The rasterizer (rasterizer.h) turns this state
// into a picture once per frame.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vdp {
constexpr int kScreenWidth = 398;  // visible picture columns
constexpr int kScreenHeight = 224; // visible picture lines
constexpr int kMargin = 32;        // undrawn columns left and right of the picture
constexpr int kRowPixels = kMargin + kScreenWidth + kMargin; // 462
constexpr uint32_t kVramSize = 0x10000;
constexpr unsigned kCramColours = 64;
constexpr int kLineSpriteMax = 40; // references per line, and the width budget in cells
} // namespace vdp

// A routine the VDP calls back into the game (raster split, end of frame).
using VDPCallback = void (*)();

// The sprites that cover one screen line, in chain order.
struct SpriteLineList {
    const uint8_t* sprites[vdp::kLineSpriteMax]; // entries in VRAM
    uint8_t count;                               // references stored
    uint16_t width_cells; // widths of every sprite covering the line, drawn or not
};

struct VDPState {
    uint8_t vram[vdp::kVramSize];     // video memory
    uint16_t cram[vdp::kCramColours]; // colour memory: 4 palette lines of 16 colours
    uint32_t vram_cursor;             // 0..0x10000: where the next VRAM write goes
    uint32_t cram_cursor;             // 0..64: where the next CRAM write goes
    uint32_t plane_a_base;            // plane A name table
    uint32_t plane_b_base;            // plane B name table
    uint32_t sprite_base;             // sprite table
    uint32_t hscroll_base;            // horizontal scroll table
    uint32_t plane_width;             // cells, both planes
    uint32_t plane_height;            // cells, both planes
    uint8_t backdrop_colour;          // CRAM index shown where nothing else is drawn
    int16_t vscroll_a;                // plane A: screen line y shows plane line y + value
    int16_t vscroll_b;                // plane B, the same way
    int16_t raster_line;              // line before which raster_callback runs; -1 = none
    VDPCallback raster_callback;      // run at the raster split
    VDPCallback frame_callback;       // run after each frame is rasterized

    // Rasterizer state, rebuilt every frame.
    uint32_t frame_buffer[vdp::kScreenHeight][vdp::kRowPixels]; // RGBA8888; columns 32..429 visible
    uint8_t priority_buffer[vdp::kScreenHeight][vdp::kRowPixels];
    uint32_t colour_table[vdp::kCramColours]; // CRAM converted for output
    SpriteLineList line_sprites[vdp::kScreenHeight];
    // Matches the rasterizer's decoded copies of VRAM only while it holds the value their
    // last update left here: a state zeroed or copied over as a whole is decoded afresh.
    uint32_t cache_stamp;
};

// The one VDP of the machine. Starts zeroed.
extern VDPState Vdp;

void VDP_SeekVRAM(uint32_t address);
void VDP_WriteVRAM(const void* source, uint32_t count);
void VDP_FillVRAM(uint32_t value, uint32_t count);
void VDP_SeekCRAM(uint32_t index);
void VDP_WriteCRAM(const uint16_t* source, uint32_t count);
void VDP_FillCRAM(uint32_t value, uint32_t count);
void VDP_SetPlaneALocation(uint32_t address);
void VDP_SetPlaneBLocation(uint32_t address);
void VDP_SetSpriteLocation(uint32_t address);
void VDP_SetHScrollLocation(uint32_t address);
void VDP_SetPlaneSize(uint32_t width, uint32_t height);
void VDP_SetBackgroundColour(uint8_t index);
void VDP_SetVScroll(int16_t plane_a, int16_t plane_b);
void VDP_SetRasterLine(int16_t line);
uint32_t VDP_GetPatternAddress(uint32_t pattern);

// Makes the rasterizer decode all of VRAM again before the next line it draws. Every
// writer of VRAM other than VDP_WriteVRAM and VDP_FillVRAM (a test or tool writing
// vram[] directly, a restore of saved video memory) calls it afterwards.
void VDP_InvalidateCaches();

// Power-on register state and the two callbacks; VRAM, CRAM and cursors untouched.
void VDP_ResetRegisters(VDPCallback raster_callback, VDPCallback frame_callback);
