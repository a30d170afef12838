// Frames passed over without their pixels: the callbacks and the fault lines are those of
// a drawn frame, and the decoded caches catch up with every VRAM write made meanwhile.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game_layout.h"
#include "platform/host.h"
#include "vdp/rasterizer.h"

namespace {
using namespace vdp_test;

void Write16(uint32_t address, uint16_t value) {
    VDP_SeekVRAM(address);
    VDP_WriteVRAM(&value, 2);
}

void SetSprite(unsigned k, int x, int y, int w, int h, uint16_t tile, unsigned link) {
    const uint16_t entry[4] = {static_cast<uint16_t>(y + 128),
                               static_cast<uint16_t>((w - 1) << 10 | (h - 1) << 8 | link), tile,
                               static_cast<uint16_t>(x + 128)};
    VDP_SeekVRAM(kSprites + 8 * k);
    VDP_WriteVRAM(entry, sizeof entry);
}

// The raster callback: records the line it ran before and moves a sprite whose cells run
// past the last pattern further down, so the lines after it report other faults.
std::vector<std::string> Events;
void RasterCallback() {
    Events.push_back("raster");
    SetSprite(2, 380, 120, 4, 2, 0x7FE, 0);
    Vdp.raster_line = static_cast<int16_t>(Vdp.raster_line + 60);
}

// Sprites with cells past pattern 0x7FF above and below the split, one off screen.
void FaultyFrame() {
    CleanVdp();
    SetSprite(0, 10, 20, 2, 2, 0x7FE, 1);
    SetSprite(1, -40, 30, 4, 1, 0x7FF, 2); // wholly left of the screen: no look-up
    SetSprite(2, 200, 90, 3, 3, 0x1800 | 0x7FD, 0);
    Vdp.raster_line = 100;
    Vdp.raster_callback = RasterCallback;
}

std::string Capture(void (*frame)()) {
    Events.clear();
    testing::internal::CaptureStdout();
    frame();
    std::string out = testing::internal::GetCapturedStdout();
    for (const std::string& e : Events)
        out += "[" + e + "]\n";
    return out;
}

TEST(PassOver, SameCallbacksAndFaultLinesAsADrawnFrame) {
    FaultyFrame();
    const std::string drawn = Capture(VDP_RasterizeFrame);
    FaultyFrame();
    const std::string passed = Capture(VDP_PassOverFrame);
    EXPECT_NE(drawn.find("VDP_GetPatternAddress: Out-of-bounds"), std::string::npos);
    EXPECT_NE(drawn.find("[raster]\n[raster]"), std::string::npos);
    EXPECT_EQ(passed, drawn);
}

bool NoPicture() {
    return false;
}

TEST(PassOver, RenderFrameAsksTheHostAndStillRunsFrameCallbackPresentAndPoll) {
    CleanVdp();
    Vdp.frame_buffer[5][vdp::kMargin + 5] = 0x12345678; // a pixel the drawn frame changes
    Vdp.frame_callback = [] { Events.push_back("frame callback"); };
    const Host saved = ActiveHost;
    ActiveHost.present = [](const uint32_t*) { Events.push_back("present"); };
    ActiveHost.poll_events = [] {
        Events.push_back("poll");
        return false;
    };
    ActiveHost.wants_picture = NoPicture;
    Events.clear();
    VDP_RenderFrame();
    ActiveHost = saved;
    EXPECT_EQ(Events, (std::vector<std::string>{"frame callback", "present", "poll"}));
    EXPECT_EQ(Vdp.frame_buffer[5][vdp::kMargin + 5], 0x12345678u);
}

void SolidPattern(unsigned pattern, uint8_t colour) {
    uint8_t bytes[32];
    std::memset(bytes, colour << 4 | colour, sizeof bytes);
    VDP_SeekVRAM(pattern * 32);
    VDP_WriteVRAM(bytes, sizeof bytes);
}

TEST(PassOver, CachesCatchUpWithWritesMadeWhileFramesWerePassedOver) {
    CleanVdp();
    SolidPattern(1, 3);
    SolidPattern(2, 4);
    for (unsigned i = 0; i < 64 * 32; ++i) {
        Write16(kPlaneA + 2 * i, 0);
        Write16(kPlaneB + 2 * i, 1);
    }
    VDP_RasterizeFrame();
    // Between drawn frames: a pattern's pixels change, cells take other words, the scroll
    // moves, over several passed-over frames.
    SolidPattern(1, 5);
    VDP_PassOverFrame();
    Write16(kPlaneA + 2 * (3 * 64 + 4), 0x2000 | 2);
    Write16(kPlaneB + 2 * (10 * 64 + 20), 0x8000 | 2);
    VDP_PassOverFrame();
    SolidPattern(2, 6);
    Write16(kScroll + 4 * 7, 5);
    VDP_PassOverFrame();
    VDP_RasterizeFrame();
    std::vector<uint32_t> caught_up(&Vdp.frame_buffer[0][0],
                                    &Vdp.frame_buffer[0][0] + sizeof Vdp.frame_buffer / 4);
    // The same state decoded from nothing.
    VDP_InvalidateCaches();
    VDP_RasterizeFrame();
    const std::vector<uint32_t> fresh(&Vdp.frame_buffer[0][0],
                                      &Vdp.frame_buffer[0][0] + sizeof Vdp.frame_buffer / 4);
    EXPECT_EQ(caught_up, fresh);
    EXPECT_EQ(Vdp.frame_buffer[24][vdp::kMargin + 32], Vdp.colour_table[16 + 6]);
    EXPECT_EQ(Vdp.frame_buffer[0][vdp::kMargin], Vdp.colour_table[5]);
}
} // namespace
