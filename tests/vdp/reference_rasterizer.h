// A slow, literal rasterizer: every rule of the frame rasterizer applied pixel by pixel
// to full 462-pixel rows with their margins, sharing nothing with vdp/rasterizer.cpp
// but the VDP state it reads and VDP_GetPatternAddress. The differential tests hold the
// fast line compositor to it.
#pragma once
#include <cstdint>

#include "vdp/vdp.h"

struct ReferencePicture {
    uint32_t frame[vdp::kScreenHeight][vdp::kRowPixels];
    uint8_t priority[vdp::kScreenHeight][vdp::kRowPixels];
};

// Rasterizes the current VDP state (including the raster split and its callback) into
// picture; leaves Vdp's own rasterizer buffers alone.
void Reference_RasterizeFrame(ReferencePicture& picture);
