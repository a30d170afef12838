// The VDP as the game lays it out (name tables, sprite and scroll tables, a 64 x 32
// plane), with every CRAM colour different from every other, for the rasterizer tests.
#pragma once
#include <cstdint>
#include <cstring>

#include "vdp/vdp.h"

namespace vdp_test {

constexpr uint32_t kPlaneA = 0xC000;
constexpr uint32_t kPlaneB = 0xE000;
constexpr uint32_t kSprites = 0xF800;
constexpr uint32_t kScroll = 0xFC00;

inline void CleanVdp() {
    std::memset(&Vdp, 0, sizeof Vdp);
    VDP_ResetRegisters(nullptr, nullptr);
    VDP_SetPlaneALocation(kPlaneA);
    VDP_SetPlaneBLocation(kPlaneB);
    VDP_SetSpriteLocation(kSprites);
    VDP_SetHScrollLocation(kScroll);
    VDP_SetPlaneSize(64, 32);
    for (unsigned i = 0; i < 64; ++i)
        Vdp.cram[i] = static_cast<uint16_t>((i & 7) << 1 | (i >> 3) << 5);
}

} // namespace vdp_test
