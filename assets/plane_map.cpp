// Upload of uncompressed plane maps: rectangles of big-endian name-table words copied
// into a plane's name table, one plane row (64 cells, 128 bytes) apart.
#include "assets/art_queue.h"
#include "assets/format/bytes.h"
#include "vdp/vdp.h"

namespace {
constexpr uint32_t kPlaneRowBytes = 128;
}

void PlaneMap_Upload(const uint8_t* map, uint32_t vram, uint32_t width, uint32_t height) {
    for (uint32_t r = 0; r < height; ++r) {
        VDP_SeekVRAM(vram + kPlaneRowBytes * r);
        for (uint32_t c = 0; c < width; ++c) {
            uint16_t word = Bytes_ReadBE16(map);
            map += 2;
            VDP_WriteVRAM(&word, 2);
        }
    }
}
