// VRAM and CRAM: the two write cursors and the checked bulk writes and fills through
// which the game fills video and colour memory.
#include <cstdio>
#include <cstring>

#include "vdp/caches.h"
#include "vdp/vdp.h"

VDPState Vdp;

namespace {
// True when count units starting at cursor fit below limit. Widened to 64 bits so
// that a huge count cannot wrap the sum back into range.
bool FitsAt(uint32_t cursor, uint32_t count, uint32_t limit) {
    return cursor < limit && uint64_t{cursor} + count <= limit;
}
} // namespace

void VDP_SeekVRAM(uint32_t address) {
    if (address >= vdp::kVramSize) {
        std::puts("VDP_SeekVRAM: Out-of-bounds");
        return;
    }
    Vdp.vram_cursor = address;
}

void VDP_WriteVRAM(const void* source, uint32_t count) {
    if (!FitsAt(Vdp.vram_cursor, count, vdp::kVramSize)) {
        std::puts("VDP_WriteVRAM: Out-of-bounds");
        return;
    }
    if (count != 0) std::memcpy(&Vdp.vram[Vdp.vram_cursor], source, count);
    vdp::Caches_MarkWritten(Vdp.vram_cursor, count);
    Vdp.vram_cursor += count;
}

void VDP_FillVRAM(uint32_t value, uint32_t count) {
    if (!FitsAt(Vdp.vram_cursor, count, vdp::kVramSize)) {
        std::puts("VDP_WriteVRAM: Out-of-bounds");
        return;
    }
    std::memset(&Vdp.vram[Vdp.vram_cursor], static_cast<uint8_t>(value), count);
    vdp::Caches_MarkWritten(Vdp.vram_cursor, count);
    Vdp.vram_cursor += count;
}

void VDP_SeekCRAM(uint32_t index) {
    if (index >= vdp::kCramColours) {
        std::puts("VDP_SeekCRAM: Out-of-bounds");
        return;
    }
    Vdp.cram_cursor = index;
}

void VDP_WriteCRAM(const uint16_t* source, uint32_t count) {
    if (!FitsAt(Vdp.cram_cursor, count, vdp::kCramColours)) {
        std::puts("VDP_WriteCRAM: Out-of-bounds");
        return;
    }
    if (count != 0) std::memcpy(&Vdp.cram[Vdp.cram_cursor], source, count * sizeof(uint16_t));
    Vdp.cram_cursor += count;
}

void VDP_FillCRAM(uint32_t value, uint32_t count) {
    if (!FitsAt(Vdp.cram_cursor, count, vdp::kCramColours)) {
        std::puts("VDP_WriteCRAM: Out-of-bounds");
        return;
    }
    for (uint32_t i = 0; i < count; ++i)
        Vdp.cram[Vdp.cram_cursor + i] = static_cast<uint16_t>(value);
    Vdp.cram_cursor += count;
}

uint32_t VDP_GetPatternAddress(uint32_t pattern) {
    if (pattern >= 0x800) {
        std::puts("VDP_GetPatternAddress: Out-of-bounds");
        return 0;
    }
    return pattern * 32;
}
