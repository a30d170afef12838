// Decoded copies of what VRAM holds, kept for the rasterizer: every pattern row as eight
// pixel bytes, and each plane as a whole picture of colour indices with priority. The VRAM
// write paths mark what they touch, and each synchronisation re-decodes only that and the
// plane cells whose name-table word changed, so a frame pays for what changed since the
// last one, not for the whole plane.
#pragma once
#include <cstdint>

#include "vdp/vdp.h"

namespace vdp {
constexpr uint32_t kPatternCount = kVramSize / 32; // 2048 patterns cover all of VRAM
constexpr uint32_t kPlaneCellMax = 0x1000;         // the largest plane VDP_SetPlaneSize takes

// Row r of pattern n at [n * 8 + r]: pixel k (0..15) in byte k, the leftmost in the lowest.
extern uint64_t DecodedRows[kPatternCount * 8];

// Pixel byte of a decoded plane: 0 where the pattern is transparent, else the CRAM index
// (palette line in bits 5-4, pattern pixel in bits 3-0) with the cell's priority in bit 7.
constexpr uint8_t kPlanePriorityBit = 0x80;

// One plane's decoded picture: plane line l starts at pixels + l * pitch.
struct PlanePicture {
    const uint8_t* pixels; // null when the plane cannot be drawn
    uint32_t pitch;        // bytes per plane line: 8 * plane_width
};

// Called by the VRAM write paths for every byte range they change.
void Caches_MarkWritten(uint32_t address, uint32_t count);

// Brings the decoded rows and both plane pictures up to date with VRAM and the plane
// registers (location and size). Rebuilds everything after VDP_InvalidateCaches or when
// Vdp was zeroed or overwritten as a whole since the last synchronisation.
void Caches_Sync();

// The decoded pictures as of the last Caches_Sync.
PlanePicture Caches_PlaneA();
PlanePicture Caches_PlaneB();
} // namespace vdp
