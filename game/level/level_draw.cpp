// Drawing blocks of the level layout into the plane name tables: single blocks, runs
// along a plane row or column, whole planes and the first zone's banded background.
#include "game/level/level_draw.h"

#include "assets/format/bytes.h"
#include "game/level/camera.h"
#include "game/level/level_load.h"
#include "platform/game_main.h"
#include "platform/game_ram.h"
#include "vdp/vdp.h"

LEVEL_RAM uint16_t FgRedrawFlags;
LEVEL_RAM uint16_t Bg2RedrawFlags;
LEVEL_RAM uint16_t Bg3RedrawFlags;

const uint8_t FirstZoneBgRowSources[16] = {0, 0, 0, 0, 6, 6, 6, 4, 4, 4, 0, 0, 0, 0, 0, 0};

namespace {
constexpr int kPlaneRowBytes = 128;    // 64 cells of 2 bytes
constexpr uint32_t kPlaneBytes = 4096; // 64 × 32 cells

void WriteCell(uint32_t vram, uint16_t word) {
    VDP_SeekVRAM(vram);
    VDP_WriteVRAM(&word, 2);
}

// The chunk word of the layer's block at level pixel (x, y) and that block's
// definition. An empty cell stands for the first word of ChunkTable and block 0.
uint16_t FetchChunkWord(const uint8_t* layer, uint16_t x, uint16_t y, const uint8_t** block) {
    const uint8_t cell = layer[((y >> 8) & 7) * kLayoutRowBytes + ((x >> 8) & 63)] & 0x7F;
    if (cell == 0) {
        *block = BlockTable;
        return Bytes_ReadBE16(ChunkTable);
    }
    const uint8_t* chunk = ChunkTable + (cell - 1) * zones::kChunkBytes;
    const uint16_t word = Bytes_ReadBE16(chunk + (((y >> 4) & 15) * 16 + ((x >> 4) & 15)) * 2);
    *block = BlockTable + (word & kChunkBlockMask) * zones::kBlockBytes;
    return word;
}

// The background cameras that FirstZoneBgRowSources values select (value / 2).
constexpr const int32_t* BgCameraPointers[4] = {&Bg1CameraX, &Bg1CameraX, &Bg2CameraX, &Bg3CameraX};
} // namespace

void Level_DrawBlock(uint16_t chunk_word, const uint8_t* block, uint32_t vram) {
    // A mirror in the chunk word swaps the cells (left with right, top with bottom) and
    // inverts each cell's own flip bits, which sit where the chunk word keeps its mirrors.
    static constexpr uint32_t kCellOffset[4] = {0, 2, kPlaneRowBytes, kPlaneRowBytes + 2};
    const uint16_t mirror = chunk_word & (kChunkMirrorX | kChunkMirrorY);
    const int swap = ((mirror & kChunkMirrorX) ? 1 : 0) | ((mirror & kChunkMirrorY) ? 2 : 0);
    for (int cell = 0; cell < 4; ++cell)
        WriteCell(vram + kCellOffset[cell],
                  uint16_t(Bytes_ReadBE16(block + 2 * (cell ^ swap)) ^ mirror));
}

void Level_DrawBlockRow(uint32_t plane_base, uint32_t offset, int16_t x, int16_t y, int16_t dx,
                        int16_t dy, const uint8_t* layer, int count) {
    uint16_t px = uint16_t(x + dx);
    const uint16_t py = uint16_t(y + dy);
    for (int i = 0; i < count; ++i) {
        const uint8_t* block;
        const uint16_t word = FetchChunkWord(layer, px, py, &block);
        Level_DrawBlock(word, block, plane_base + offset);
        // Stay on the same plane row: from its right edge back to its left edge.
        offset = (offset & ~0x7Fu) | ((offset + 4) & 0x7F);
        px = uint16_t(px + 16);
    }
}

void Level_DrawBlockColumn(uint32_t plane_base, uint32_t offset, int16_t x, int16_t y, int16_t dx,
                           int16_t dy, const uint8_t* layer, int count) {
    const uint16_t px = uint16_t(x + dx);
    uint16_t py = uint16_t(y + dy);
    for (int i = 0; i < count; ++i) {
        const uint8_t* block;
        const uint16_t word = FetchChunkWord(layer, px, py, &block);
        Level_DrawBlock(word, block, plane_base + offset);
        // Two cell rows down, from the plane's bottom back to its top.
        offset = (offset + 2 * kPlaneRowBytes) & (kPlaneBytes - 1);
        py = uint16_t(py + 16);
    }
}

void Level_DrawPlane(int16_t x, int16_t y, const uint8_t* layer, uint32_t plane_base) {
    for (int16_t d = -16; d <= 224; d += 16) {
        Level_DrawBlockRow(plane_base, Level_PlaneOffset(x, int16_t(y + d)), x, y, 0, d, layer, 32);
    }
}

void Level_DrawFirstZoneBg(int16_t y, const uint8_t* layer, uint32_t plane_base) {
    for (int k = 0; k < 16; ++k) {
        const int16_t d = int16_t(16 * k);
        const uint8_t source = FirstZoneBgRowSources[k];
        if (source == 0) {
            // 64 blocks: the second 32 overwrite the first, leaving X + 512 .. X + 1023.
            const int16_t x = int16_t(Bg1CameraX >> 16);
            Level_DrawBlockRow(plane_base, Level_PlaneOffset(x, int16_t(y + d)), x, y, 0, d, layer,
                               64);
        } else {
            const int16_t x = int16_t(*BgCameraPointers[(source >> 1) & 3] >> 16);
            const int16_t yb = int16_t(int16_t(y & 0xFFF0) % 224);
            Level_DrawBlockRow(plane_base, Level_PlaneOffset(x, int16_t(yb + d)), x, yb, 0, d,
                               layer, 27);
        }
    }
}

void Level_DrawBandEdges(int16_t x, int16_t y, int16_t band_y, uint16_t& flags,
                         const uint8_t* layer, uint32_t plane_base) {
    if (flags == 0) return;
    if (flags & 1) {
        Level_DrawBlockColumn(plane_base, Level_PlaneOffset(int16_t(x - 16), int16_t(y + band_y)),
                              x, y, -16, band_y, layer, 3);
        flags &= ~1u;
    }
    if (flags & 2) {
        Level_DrawBlockColumn(plane_base, Level_PlaneOffset(int16_t(x + 400), int16_t(y + band_y)),
                              x, y, 400, band_y, layer, 3);
        flags &= ~2u;
    }
}

void Level_DrawBg2Edges(int16_t x, int16_t y, uint16_t& flags, const uint8_t* layer,
                        uint32_t plane_base) {
    Level_DrawBandEdges(x, y, 112, flags, layer, plane_base);
}

void Level_DrawInitial() {
    Level_DrawPlane(int16_t(CameraX >> 16), int16_t(CameraY >> 16), LevelLayout, kVramPlaneA);
    const uint8_t zone = uint8_t(ZoneAct >> 8);
    const uint8_t* background = LevelLayout + kLayoutBgColumn;
    if (zone == 0 || zone == 6) {
        Level_DrawFirstZoneBg(int16_t(Bg1CameraY >> 16), background, kVramPlaneB);
    } else if (zone == 2 || ZoneAct == 0x0500) {
        // These levels leave plane B as the screen clear left it.
    } else {
        Level_DrawPlane(int16_t(Bg1CameraX >> 16), int16_t(Bg1CameraY >> 16), background,
                        kVramPlaneB);
    }
}
