// Palette fades: single colour steps, the blocking fades as the picture sees them frame
// by frame (through the real frame routine), their range, their art queue stepping, and
// the stepwise fade-out of the level mode.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "assets/art_queue.h"
#include "game/palette/fade.h"
#include "game/palette/palette.h"
#include "platform/frame_interrupt.h"
#include "platform/host.h"
#include "vdp/vdp.h"

namespace {

// CRAM as each presented picture was shown with it.
std::vector<std::vector<uint16_t>> Shown;

void RecordPresent(const uint32_t*) {
    Shown.emplace_back(Vdp.cram, Vdp.cram + 64);
}

class Fade : public testing::Test {
  protected:
    void SetUp() override {
        saved_host_ = ActiveHost;
        ActiveHost.present = RecordPresent;
        VDP_ResetRegisters(nullptr, FrameInterrupt);
        VDP_SetPlaneSize(64, 32);
        ArtQueue_Clear();
        PaletteAltSelect = 0;
        Shown.clear();
        for (int i = 0; i < kPaletteColours; ++i) {
            Palette[i] = PaletteAlt[i] = static_cast<uint16_t>(0x0222 + 2 * (i % 4));
            PaletteTarget[i] = static_cast<uint16_t>(((i * 5) & 0xE) | ((i * 3) & 0xE) << 4 |
                                                     ((i * 7) & 0xE) << 8);
            PaletteAltTarget[i] = static_cast<uint16_t>(0x0EEE - PaletteTarget[i]);
        }
    }
    void TearDown() override { ActiveHost = saved_host_; }
    Host saved_host_;
};

TEST(FadeStep, MovesOneLevelAtATime) {
    struct StepCase {
        uint16_t colour, target, in, out;
    };
    const StepCase cases[] = {
        {0x0000, 0x0E0E, 0x0200, 0x0000},
        {0x0E00, 0x0E0E, 0x0E02, 0x0C00},
        {0x0E0E, 0x0E0E, 0x0E0E, 0x0E0C},
        {0x0EE0, 0x0EEE, 0x0EE2, 0x0EC0},
        // Whole words are compared: green rises although the target has none.
        {0x0020, 0x0202, 0x0040, 0x0000},
        // Above the target nothing changes.
        {0x0EEE, 0x0222, 0x0EEE, 0x0EEC},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.colour << " to " << c.target);
        EXPECT_EQ(Palette_FadeInColour(c.colour, c.target), c.in);
        EXPECT_EQ(Palette_FadeOutColour(c.colour), c.out);
    }
}

TEST_F(Fade, FadeInShowsEachStepOneFrameLater) {
    PaletteTarget[20] = 0x0E0E;
    PaletteTarget[21] = 0x0EEE;
    // PaletteAlt is not blackened: a colour above its target stays as it is.
    for (int i = 16; i < 32; ++i)
        PaletteAlt[i] = 0;
    PaletteAlt[17] = 0x0EEE;
    PaletteAltTarget[17] = 0x0222;
    uint32_t frames = FrameCounter;
    Palette_FadeIn(16, 16);
    EXPECT_EQ(FrameCounter - frames, 22u);
    ASSERT_EQ(Shown.size(), 22u);

    // 0x0E0E: blue rises first (0x0200 ... 0x0E00), then red; 14 changes, then it stays.
    std::vector<uint16_t> want = {0};
    for (uint16_t c = 0x0200; c <= 0x0E00; c += 0x200)
        want.push_back(c);
    for (uint16_t c = 0x0E02; c <= 0x0E0E; c += 2)
        want.push_back(c);
    while (want.size() < 22)
        want.push_back(0x0E0E);
    for (size_t frame = 0; frame < 22; ++frame)
        EXPECT_EQ(Shown[frame][20], want[frame]) << "frame " << frame + 1;
    // 0x0EEE takes all 21 steps; the 21st shows in the last frame of the fade.
    EXPECT_EQ(Shown[20][21], 0x0EECu);
    EXPECT_EQ(Shown[21][21], 0x0EEEu);

    for (int i = 0; i < kPaletteColours; ++i) {
        bool in_range = i >= 16 && i < 32;
        uint16_t before = static_cast<uint16_t>(0x0222 + 2 * (i % 4));
        EXPECT_EQ(Palette[i], in_range ? PaletteTarget[i] : before) << "colour " << i;
        uint16_t alt = i == 17 ? 0x0EEE : PaletteAltTarget[i];
        EXPECT_EQ(PaletteAlt[i], in_range ? alt : before) << "alt colour " << i;
    }
    EXPECT_EQ(FadeRange.first, 16);
    EXPECT_EQ(FadeRange.count, 16);

    // The last step reaches CRAM with the next upload.
    FrameRoutine = kFrameRoutineFade;
    WaitForFrame();
    EXPECT_EQ(std::vector<uint16_t>(Vdp.cram, Vdp.cram + 64),
              std::vector<uint16_t>(Palette, Palette + 64));
}

TEST_F(Fade, FadeInAllReachesEveryTargetAndChangesNothingWhereAlreadyThere) {
    std::memcpy(PaletteAlt, PaletteAltTarget, sizeof(PaletteAlt));
    Palette_FadeInAll();
    EXPECT_EQ(std::vector<uint16_t>(Palette, Palette + 64),
              std::vector<uint16_t>(PaletteTarget, PaletteTarget + 64));
    EXPECT_EQ(std::vector<uint16_t>(PaletteAlt, PaletteAlt + 64),
              std::vector<uint16_t>(PaletteAltTarget, PaletteAltTarget + 64));
    EXPECT_EQ(FadeRange.first, 0);
    EXPECT_EQ(FadeRange.count, 64);
}

// A range that runs past colour 63 stops at the end of the palettes; one that starts
// past it touches nothing.
TEST_F(Fade, RangeBeyondTheLastColourStopsThere) {
    const std::vector<uint16_t> target(PaletteTarget, PaletteTarget + 64),
        alt_target(PaletteAltTarget, PaletteAltTarget + 64), before(Palette, Palette + 64);
    std::memset(PaletteAlt, 0, sizeof(PaletteAlt)); // not blackened by the fade itself
    Palette_FadeIn(48, 32);
    for (int i = 0; i < kPaletteColours; ++i) {
        EXPECT_EQ(Palette[i], i >= 48 ? target[i] : before[i]) << "colour " << i;
        EXPECT_EQ(PaletteAlt[i], i >= 48 ? alt_target[i] : 0) << "alt colour " << i;
    }
    EXPECT_EQ(std::vector<uint16_t>(PaletteTarget, PaletteTarget + 64), target);
    EXPECT_EQ(std::vector<uint16_t>(PaletteAltTarget, PaletteAltTarget + 64), alt_target);

    struct OutCase {
        uint8_t first, count;
        int changed_from; // first colour that a step changes; 64 = none
    } cases[] = {{60, 200, 60}, {63, 255, 63}, {64, 1, 64}, {200, 50, 64}};
    for (const OutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.first) << " + " << int(c.count));
        for (int i = 0; i < kPaletteColours; ++i)
            Palette[i] = PaletteAlt[i] = 0x0EEE;
        FadeRange = {c.first, c.count};
        Palette_FadeOutStep();
        for (int i = 0; i < kPaletteColours; ++i) {
            uint16_t want = i >= c.changed_from ? 0x0EEC : 0x0EEE;
            ASSERT_EQ(Palette[i], want) << "colour " << i;
            ASSERT_EQ(PaletteAlt[i], want) << "alt colour " << i;
        }
        EXPECT_EQ(std::vector<uint16_t>(PaletteTarget, PaletteTarget + 64), target);
    }
}

// Art queue for the fades: a head entry of 189 patterns (21 frames of 9) and one of 5.
class FadeWithQueue : public Fade {
  protected:
    void SetUp() override {
        Fade::SetUp();
        big_ = Stream(189);
        small_ = Stream(5);
        ArtQueue[0] = {big_.data(), 0x1000};
        ArtQueue[1] = {small_.data(), 0x8000};
    }
    // A stream of solid patterns of colour 1: one code, a run of 8 per row.
    static std::vector<uint8_t> Stream(uint16_t patterns) {
        std::vector<uint8_t> s = {static_cast<uint8_t>(patterns >> 8),
                                  static_cast<uint8_t>(patterns),
                                  0x81,
                                  0x71,
                                  0x00,
                                  0xFF};
        s.resize(s.size() + patterns + 2, 0x00);
        return s;
    }
    // The fade begins the head after its first frame, so the 189 patterns are done in
    // frames 2 to 22 and its 22nd call begins the second entry, not yet decoded.
    void ExpectQueueSteppedThrough22Frames() {
        EXPECT_EQ(ArtQueue[0].source, small_.data());
        EXPECT_EQ(ArtQueue[1].source, nullptr);
        EXPECT_EQ(ArtQueuePatternsLeft, 5);
        EXPECT_EQ(Vdp.vram[0x1000 + 189 * 32 - 1], 0x11);
        EXPECT_NE(Vdp.vram[0x8000], 0x11);
    }
    std::vector<uint8_t> big_, small_;
};

TEST_F(FadeWithQueue, FadeInOfNoColoursStillWaitsAndStepsTheQueue) {
    std::vector<uint16_t> before(Palette, Palette + 64), alt_before(PaletteAlt, PaletteAlt + 64);
    std::memset(Vdp.vram + 0x8000, 0, 32);
    VDP_InvalidateCaches();
    uint32_t frames = FrameCounter;
    Palette_FadeIn(8, 0);
    EXPECT_EQ(FrameCounter - frames, 22u);
    EXPECT_EQ(std::vector<uint16_t>(Palette, Palette + 64), before);
    EXPECT_EQ(std::vector<uint16_t>(PaletteAlt, PaletteAlt + 64), alt_before);
    ExpectQueueSteppedThrough22Frames();
}

TEST_F(FadeWithQueue, FadeOutBlackensBothPalettesRedFirst) {
    Palette[5] = 0x0EEE;
    std::memset(Vdp.vram + 0x8000, 0, 32);
    VDP_InvalidateCaches();
    uint32_t frames = FrameCounter;
    Palette_FadeOut();
    EXPECT_EQ(FrameCounter - frames, 22u);
    EXPECT_EQ(std::vector<uint16_t>(Palette, Palette + 64), std::vector<uint16_t>(64, 0));
    EXPECT_EQ(std::vector<uint16_t>(PaletteAlt, PaletteAlt + 64), std::vector<uint16_t>(64, 0));
    EXPECT_EQ(FadeRange.first, 0);
    EXPECT_EQ(FadeRange.count, 64);

    std::vector<uint16_t> want;
    for (int red = 7; red >= 0; --red)
        want.push_back(static_cast<uint16_t>(0x0EE0 | red << 1));
    for (int green = 6; green >= 0; --green)
        want.push_back(static_cast<uint16_t>(0x0E00 | green << 5));
    for (int blue = 6; blue >= 0; --blue)
        want.push_back(static_cast<uint16_t>(blue << 9));
    ASSERT_EQ(want.size(), 22u);
    ASSERT_EQ(Shown.size(), 22u);
    for (size_t frame = 0; frame < 22; ++frame)
        EXPECT_EQ(Shown[frame][5], want[frame]) << "frame " << frame + 1;
    ExpectQueueSteppedThrough22Frames();
}

TEST_F(Fade, TwentyStepsOutLeaveOnlyTheBrightestColourLit) {
    // Every colour word in batches of 64, through both working palettes.
    for (uint32_t batch = 0; batch < 8; ++batch) {
        for (uint32_t i = 0; i < 64; ++i) {
            uint32_t levels = batch * 64 + i;
            Palette[i] = PaletteAlt[i] = static_cast<uint16_t>(
                (levels & 7) << 1 | ((levels >> 3) & 7) << 5 | ((levels >> 6) & 7) << 9);
        }
        FadeRange = {0, 64};
        uint32_t frames = FrameCounter;
        for (int step = 0; step < 20; ++step)
            Palette_FadeOutStep();
        EXPECT_EQ(FrameCounter, frames);
        for (uint32_t i = 0; i < 64; ++i) {
            uint16_t want = batch * 64 + i == 511 ? 0x0200 : 0;
            ASSERT_EQ(Palette[i], want) << "levels " << batch * 64 + i;
            ASSERT_EQ(PaletteAlt[i], want) << "levels " << batch * 64 + i;
        }
    }
    // An empty range changes nothing.
    Palette[0] = 0x0EEE;
    FadeRange = {0, 0};
    Palette_FadeOutStep();
    EXPECT_EQ(Palette[0], 0x0EEE);
}

} // namespace
