// The frame routines: what each routine number reads, uploads and counts, the one-shot
// request, and the cleared screen.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "assets/art_queue.h"
#include "fake_host.h"
#include "game/level/camera.h"
#include "game/level/level_draw.h"
#include "game/level/level_load.h"
#include "game/palette/palette.h"
#include "platform/frame_interrupt.h"
#include "platform/game_main.h"
#include "platform/input.h"
#include "platform/system_config.h"
#include "vdp/rasterizer.h"
#include "vdp/vdp.h"

namespace {
// Marks every buffer a routine may upload so that an upload shows in VDP memory.
class FrameRoutineTest : public ::testing::Test {
  protected:
    fake_host::Installed host;

    void SetUp() override {
        std::memset(&Vdp, 0, sizeof(Vdp));
        Vdp.raster_line = -1;
        for (int i = 0; i < kPaletteColours; ++i) {
            Palette[i] = uint16_t(0x0100 + i);
            PaletteAlt[i] = uint16_t(0x0200 + i);
        }
        PaletteAltSelect = 0;
        std::memset(SpriteBuffer, 0xA1, sizeof(SpriteBuffer));
        std::memset(HScrollBuffer, 0xB2, sizeof(HScrollBuffer));
        std::memset(PlayerArtBuffer, 0xC3, sizeof(PlayerArtBuffer));
        PlayerArtPending = 1;
        CountdownTimer = 5;
        VScrollA = 7;
        VScrollB = -3;
        RasterSplitLine = 223;
        CameraX = 0x01234000;
        CameraY = 0x00568000;
        DrawCameraX = DrawCameraY = 0;
        PadHeld = kPadA;
        PadPressed = 0;
        fake_host::Keys = kPadA | kPadRight;

        // A queued stream of 100 solid patterns of colour 1, begun, going to 0x2000.
        art_.assign({0x00, 100, 0x81, 0x71, 0x00, 0xFF});
        art_.resize(art_.size() + 100 + 2, 0x00);
        ArtQueue_Clear();
        ArtQueue[0] = {art_.data(), 0x2000};
        ArtQueue_BeginEntry();

        // An empty layout: every block drawn is block 0, all four cells pattern 1. One
        // foreground row (the top) and one background column (the left) are requested.
        std::memset(ChunkTable, 0, 2);
        for (int i = 0; i < 8; i += 2) {
            BlockTable[i] = 0;
            BlockTable[i + 1] = 1;
        }
        FgRedrawFlags = 1;
        Bg2RedrawFlags = 1;
        Bg3RedrawFlags = 0;
        Bg2CameraX = Bg2CameraY = 0;
    }

    void TearDown() override {
        ArtQueue_Clear();
        std::memset(BlockTable, 0, 8);
        FgRedrawFlags = Bg2RedrawFlags = 0;
    }

    static bool VramIs(uint32_t address, uint8_t value, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            if (Vdp.vram[address + i] != value) return false;
        }
        return true;
    }

    static uint16_t VramWord(uint32_t address) {
        uint16_t word;
        std::memcpy(&word, Vdp.vram + address, 2);
        return word;
    }

    std::vector<uint8_t> art_;
};
} // namespace

TEST_F(FrameRoutineTest, EachRoutineDoesItsOwnWork) {
    struct Case {
        uint8_t routine;
        bool reads_pad;
        bool uploads;      // palette, sprite table, scroll table
        bool level_upload; // raster split, player patterns, camera snapshot
        bool counts_down;
        bool draws_foreground; // the level's edge strips, at the camera just snapshot
        bool draws_background; // the background's edge strips
        int decodes;           // queued patterns decoded
    } cases[] = {
        {0, false, false, false, false, false, false, 0},
        {2, true, true, false, true, false, false, 0},
        {4, true, true, false, true, false, true, 9},
        {8, true, true, true, true, true, true, 3},
        {12, true, true, true, false, true, true, 9},
        {18, true, true, false, false, false, false, 9},
        {20, false, false, false, true, false, false, 0},
        {1, false, false, false, false, false, false, 0},
        {6, false, false, false, false, false, false, 0},
        {21, false, false, false, false, false, false, 0},
        {255, false, false, false, false, false, false, 0},
    };
    // The top row one block above and left of the camera at (0x123, 0x56); the left
    // column of the background camera at (0, 0), 112 lines down.
    const uint32_t fg_cell = kVramPlaneA + Level_PlaneOffset(0x123 - 16, 0x56 - 16);
    const uint32_t bg_cell = kVramPlaneB + Level_PlaneOffset(-16, 112);
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        uint32_t frames = FrameCounter;
        FrameRoutine = c.routine;
        FrameInterrupt();
        SCOPED_TRACE(int(c.routine));

        EXPECT_EQ(FrameRoutine, 0);
        EXPECT_EQ(FrameCounter, frames + 1);
        // Any requested routine, even one that does nothing else, applies the scrolls.
        EXPECT_EQ(Vdp.vscroll_a, c.routine != 0 ? 7 : 0);
        EXPECT_EQ(Vdp.vscroll_b, c.routine != 0 ? -3 : 0);

        EXPECT_EQ(PadHeld, c.reads_pad ? (kPadA | kPadRight) : kPadA);
        EXPECT_EQ(PadPressed, c.reads_pad ? kPadRight : 0);

        EXPECT_EQ(Vdp.cram[0], c.uploads ? 0x0100 : 0);
        EXPECT_EQ(Vdp.cram[63], c.uploads ? 0x013F : 0);
        EXPECT_TRUE(VramIs(0xF800, c.uploads ? 0xA1 : 0, 640));
        EXPECT_TRUE(VramIs(0xFC00, c.uploads ? 0xB2 : 0, 896));
        EXPECT_EQ(Vdp.vram[0xF7FF], 0);
        EXPECT_EQ(Vdp.vram[0xFF80], 0);

        EXPECT_EQ(Vdp.raster_line, c.level_upload ? 223 : -1);
        EXPECT_TRUE(VramIs(0xF000, c.level_upload ? 0xC3 : 0, 736));
        EXPECT_EQ(Vdp.vram[0xF2E0], 0);
        EXPECT_EQ(PlayerArtPending, c.level_upload ? 0 : 1);
        EXPECT_EQ(DrawCameraX, c.level_upload ? 0x01234000 : 0);
        EXPECT_EQ(DrawCameraY, c.level_upload ? 0x00568000 : 0);

        EXPECT_EQ(CountdownTimer, c.counts_down ? 4 : 5);

        EXPECT_EQ(FgRedrawFlags, c.draws_foreground ? 0 : 1);
        EXPECT_EQ(VramWord(fg_cell), c.draws_foreground ? 1 : 0);
        EXPECT_EQ(Bg2RedrawFlags, c.draws_background ? 0 : 1);
        EXPECT_EQ(VramWord(bg_cell), c.draws_background ? 1 : 0);

        EXPECT_EQ(ArtQueuePatternsLeft, 100 - c.decodes);
        EXPECT_TRUE(VramIs(0x2000, 0x11, c.decodes * 32));
        EXPECT_EQ(Vdp.vram[0x2000 + c.decodes * 32], 0);
    }
}

TEST_F(FrameRoutineTest, CountdownStopsAtZero) {
    for (uint8_t routine : {2, 4, 8, 20}) {
        CountdownTimer = 1;
        FrameRoutine = routine;
        FrameInterrupt();
        EXPECT_EQ(CountdownTimer, 0) << int(routine);
        FrameRoutine = routine;
        FrameInterrupt();
        EXPECT_EQ(CountdownTimer, 0) << int(routine);
    }
}

TEST_F(FrameRoutineTest, SelectedAlternatePaletteIsUploadedInstead) {
    PaletteAltSelect = 1;
    for (uint8_t routine : {2, 8}) {
        Vdp.cram[5] = 0;
        FrameRoutine = routine;
        FrameInterrupt();
        EXPECT_EQ(Vdp.cram[5], 0x0205) << int(routine);
    }
}

TEST_F(FrameRoutineTest, PlayerPatternsStayUntouchedWhenNotMarked) {
    PlayerArtPending = 0;
    FrameRoutine = kFrameRoutineLevel;
    FrameInterrupt();
    EXPECT_TRUE(VramIs(0xF000, 0, 736));
    EXPECT_TRUE(VramIs(0xF800, 0xA1, 640)); // the rest of the level upload did run
}

// Through the real frame wait: the VDP calls the frame routines installed by the
// program's configuration, and the host gets the picture.
TEST_F(FrameRoutineTest, RequestIsUsedUpByOneFrame) {
    VDP_ResetRegisters(SystemConfig.raster_callback, SystemConfig.frame_callback);
    uint32_t frames = FrameCounter;
    FrameRoutine = kFrameRoutineLogo;
    WaitForFrame();
    EXPECT_EQ(fake_host::KeyReads, 1);
    EXPECT_EQ(CountdownTimer, 4);
    EXPECT_TRUE(VramIs(0xF800, 0xA1, 640));
    std::memset(SpriteBuffer, 0x5A, sizeof(SpriteBuffer));

    WaitForFrame(); // nothing requested again
    EXPECT_EQ(fake_host::KeyReads, 1);
    EXPECT_EQ(CountdownTimer, 4);
    EXPECT_TRUE(VramIs(0xF800, 0xA1, 640));
    EXPECT_EQ(FrameCounter, frames + 2);
    EXPECT_EQ(fake_host::Presents, 2);
}

// The edge is taken against the last value read: a key that went down during a frame
// without a pad read still counts as pressed at the next read.
TEST_F(FrameRoutineTest, KeyPressedDuringAFrameWithoutPadReadIsPressedAtTheNextRead) {
    PadHeld = 0;
    fake_host::Keys = 0;
    FrameRoutine = kFrameRoutineLogo;
    FrameInterrupt();
    fake_host::Keys = kPadStart;
    FrameRoutine = kFrameRoutineCountdown;
    FrameInterrupt();
    EXPECT_EQ(PadPressed, 0);
    FrameRoutine = kFrameRoutineLogo;
    FrameInterrupt();
    EXPECT_EQ(PadPressed, kPadStart);
    EXPECT_EQ(PadHeld, kPadStart);
}

// Planes full of a visible pattern, a visible sprite, scrolled planes: after a cleared
// screen and one basic frame the next picture is the backdrop alone.
TEST_F(FrameRoutineTest, ClearedScreenShowsOnlyTheBackdrop) {
    VDP_ResetRegisters(SystemConfig.raster_callback, SystemConfig.frame_callback);
    Game_ResetVideo();
    std::memset(Vdp.vram + 32, 0x11, 0xC000 - 32); // every pattern but 0 is solid colour 1
    for (uint32_t a = 0xC000; a < 0xF000; a += 2)
        Vdp.vram[a] = 1;                     // name words: pattern 1
    VDP_InvalidateCaches();                  // both written past the VDP's write path
    SpriteBuffer[0] = {128, 0x0F00, 1, 144}; // 4×4 cells at the top left, last in the chain
    std::memset(HScrollBuffer, 0x03, sizeof(HScrollBuffer));
    for (int i = 0; i < kPaletteColours; ++i)
        Palette[i] = 0x0EEE;
    Palette[0] = 0x0002;
    const uint32_t backdrop = 0x000000FF | uint32_t(52) << 24; // colour word 0x0002

    auto backdrop_only = [&] {
        for (int y = 0; y < vdp::kScreenHeight; ++y) {
            for (int x = 0; x < vdp::kScreenWidth; ++x) {
                if (fake_host::Presented[y * vdp::kRowPixels + x] != backdrop) return false;
            }
        }
        return true;
    };
    FrameRoutine = kFrameRoutineLogo;
    WaitForFrame();
    WaitForFrame();
    ASSERT_FALSE(backdrop_only());

    Game_ClearScreen();
    FrameRoutine = kFrameRoutineLogo;
    WaitForFrame();
    WaitForFrame();
    EXPECT_TRUE(backdrop_only());
    EXPECT_EQ(Vdp.vscroll_a, 0);
    EXPECT_EQ(Vdp.vscroll_b, 0);
}
