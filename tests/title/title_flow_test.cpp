// The title screen run in-process with a scripted pad: its timings, the camera's start,
// the demo choice over consecutive time-outs, Start and the counters, and the sprite
// mask that keeps the mascot off lines 104 to 199.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/level/camera.h"
#include "game/level_objects/counters.h"
#include "game/objects/object.h"
#include "game/screens/title.h"
#include "platform/frame_interrupt.h"
#include "platform/game_main.h"
#include "platform/host.h"
#include "platform/input.h"
#include "vdp/rasterizer.h"
#include "vdp/vdp.h"

#include "support/scripted_host.h"

namespace {

constexpr int kFadeFrames = 4 * 22; // credits in and out, title in, and the first fade-out
constexpr int kPhase1 = 376;
constexpr int kPhase2 = 30;
constexpr int kTitleFrames = kFadeFrames + kPhase1 + kPhase2;

// The test's host, its frames counted from the start of each Title_Main.
struct TitleHost : ScriptedHost {
    static int Run() {
        frame = 0;
        Title_Main();
        return frame;
    }
};

void ExpectFreshCounters() {
    EXPECT_EQ(Lives, 3);
    EXPECT_EQ(Rings, 0);
    EXPECT_EQ(Score, 0u);
    EXPECT_EQ(NextLifeScore, 5000u);
}

TEST(Title, TimeOutsWalkTheDemoList) {
    TitleHost host;
    DemoCounter = 0;
    struct Visit {
        uint8_t mode;
        uint16_t zone_act;
        uint8_t next_counter;
    };
    // Four time-outs: three demos, then mode 4 (back to the logo); the fifth starts over.
    const Visit visits[] = {
        {2, 0x0000, 1}, {2, 0x0200, 2}, {2, 0x0400, 3}, {4, 0x0000, 0}, {2, 0x0000, 1}};
    for (const Visit& v : visits) {
        Lives = 0;
        Score = 1234;
        ZoneAct = 0x0301;
        EXPECT_EQ(TitleHost::Run(), kTitleFrames);
        EXPECT_EQ(GameMode, v.mode);
        EXPECT_EQ(ZoneAct, v.zone_act);
        EXPECT_EQ(DemoCounter, v.next_counter);
        EXPECT_EQ(DemoMode, 1);
        ExpectFreshCounters();
    }
}

TEST(Title, StartBeginsAGameOnlyOutsideTheFades) {
    TitleHost host;
    struct Case {
        std::vector<int> presses;
        int frames; // how long the title ran
        uint8_t mode;
        uint8_t keys = kPadStart;
    };
    const int phase1_end = kFadeFrames + kPhase1;
    const Case cases[] = {
        {{10, 40, 80}, kTitleFrames, 2},         // during the fades: ignored
        {{kFadeFrames + 1}, kFadeFrames + 1, 3}, // the first title frame
        {{phase1_end - 1}, phase1_end - 1, 3},
        {{phase1_end}, kTitleFrames, 2},       // in the frame the countdown ends: lost
        {{phase1_end + 1}, phase1_end + 1, 3}, // phase 2 still listens
        {{kTitleFrames}, kTitleFrames, 3},     // even in its last frame
        // Every other button, in both phases: only Start begins a game.
        {{kFadeFrames + 1, phase1_end + 1}, kTitleFrames, 2, uint8_t(~kPadStart)},
    };
    for (const Case& c : cases) {
        DemoCounter = 1;
        TitleHost::start_frames = c.presses;
        TitleHost::keys = c.keys;
        EXPECT_EQ(TitleHost::Run(), c.frames) << "press at " << c.presses.front();
        EXPECT_EQ(GameMode, c.mode) << "press at " << c.presses.front();
        if (c.mode == 3) {
            EXPECT_EQ(DemoMode, 0);
            EXPECT_EQ(ZoneAct, 0);
            EXPECT_EQ(DemoCounter, 1); // a game does not use up a demo
            ExpectFreshCounters();
        }
    }
}

TEST(Title, CameraWaitsThenFollowsTheFocus) {
    TitleHost host;
    std::vector<int16_t> camera; // CameraX as each title frame is shown
    TitleHost::on_present = [&](int) { camera.push_back(int16_t(CameraX >> 16)); };
    TitleHost::Run();
    ASSERT_EQ(int(camera.size()), kTitleFrames);
    // Phase 1 frame k is shown as title frame 88 + k; the camera that frame k's update
    // moved is seen one frame later. It first moves on phase 1's 42nd frame.
    for (int k = 1; k <= 42; ++k)
        EXPECT_EQ(camera[kFadeFrames + k - 1], 0) << "frame " << k;
    for (int k = 43; k <= kPhase1 + kPhase2; ++k)
        ASSERT_EQ(camera[kFadeFrames + k - 1], 2 * (k - 42)) << "frame " << k;
}

TEST(Title, LastThirtyFramesFreezeTheObjectsAndTheirSprites) {
    TitleHost host;
    // Phase 1's last update runs after title frame 88 + 376 is shown; from then on the
    // title objects and the sprite table they built must not change.
    constexpr int kLastBuild = kFadeFrames + kPhase1 + 1;
    ObjectSlot objects[4];
    SpriteEntry sprites[kSpriteBufferEntries];
    int frames_checked = 0;
    TitleHost::on_present = [&](int frame) {
        if (frame == kLastBuild) {
            std::memcpy(objects, &ObjectTable[1], sizeof objects);
            std::memcpy(sprites, SpriteBuffer, sizeof sprites);
        } else if (frame > kLastBuild) {
            ++frames_checked;
            EXPECT_EQ(std::memcmp(objects, &ObjectTable[1], sizeof objects), 0) << frame;
            EXPECT_EQ(std::memcmp(sprites, SpriteBuffer, sizeof sprites), 0) << frame;
        }
    };
    TitleHost::Run();
    EXPECT_EQ(frames_checked, kPhase2 - 1);
}

// One letter per entry of the sprite table, in link order: L the press-start line, K the
// mark, M the mask, H the mascot, ? anything else.
std::string SpriteKinds() {
    std::string kinds;
    for (int k = 0;;) {
        const SpriteEntry& e = SpriteBuffer[k];
        if (e.top == 0 && e.size_link == 0) break; // the empty entry that ends the table
        const uint16_t pattern = e.tile & 0x7FF;
        if (e.tile == 0x0200 && e.size_link >> 8 == 0x0F)
            kinds += 'M';
        else if (e.tile == 0x2510)
            kinds += 'K';
        else if ((e.tile & 0xE000) == 0 && pattern > 0x200 && pattern <= 0x20E)
            kinds += 'L';
        else if ((e.tile & 0x6000) == 0x2000 && pattern >= 0x300 && pattern < 0x510)
            kinds += 'H';
        else
            kinds += '?';
        k = e.size_link & 0x7F;
        if (k == 0) break;
    }
    return kinds;
}

TEST(Title, SpriteTableListsTheBlinkingLineTheMarkTheMaskThenTheMascot) {
    TitleHost host;
    int builds = 0;
    TitleHost::on_present = [&](int frame) {
        // Once title frame 88 + k is shown, SpriteBuffer holds the table of the objects'
        // k-th run (the first run is the one before the title fades in).
        const int run = frame - kFadeFrames;
        if (run < 1 || run > kPhase1 + 1) return;
        ++builds;
        std::string want = (run - 1) / 32 % 2 == 1 ? "LLLLLL" : "";
        want += "K" + std::string(30, 'M');
        const std::string kinds = SpriteKinds();
        ASSERT_EQ(kinds.substr(0, want.size()), want) << "run " << run;
        const std::string rest = kinds.substr(want.size());
        ASSERT_EQ(rest.find_first_not_of('H'), std::string::npos) << "run " << run;
        ASSERT_EQ(rest.empty(), run < 29) << "the mascot shows from its 29th run, run " << run;
    };
    TitleHost::Run();
    EXPECT_EQ(builds, kPhase1 + 1);
}

TEST(Title, MaskKeepsTheMascotOffTheEmblemBand) {
    TitleHost host;
    int mascot_lines_above = 0, frames_checked = 0;
    TitleHost::on_present = [&](int frame) {
        if (frame <= kFadeFrames) return;
        ++frames_checked;
        // The frame routine has just uploaded the next sprite table; list its sprites by
        // line as the rasterizer will for the next picture.
        for (SpriteLineList& list : Vdp.line_sprites)
            list.count = 0, list.width_cells = 0;
        VDP_BuildLineSprites();
        for (int y = 0; y < vdp::kScreenHeight; ++y) {
            const SpriteLineList& list = Vdp.line_sprites[y];
            for (int i = 0; i < list.count; ++i) {
                uint16_t tile;
                std::memcpy(&tile, list.sprites[i] + 4, 2);
                const uint16_t pattern = tile & 0x7FF;
                const bool mascot = pattern >= 0x300 && pattern < 0x510;
                if (!mascot) continue;
                ASSERT_TRUE(y < 104 || y > 199) << "mascot on line " << y << " in frame " << frame;
                mascot_lines_above += y < 104;
            }
        }
    };
    TitleHost::Run();
    EXPECT_EQ(frames_checked, kPhase1 + kPhase2);
    EXPECT_GT(mascot_lines_above, 1000); // it did show above the band
}

// The backdrop is the first zone's background, whose colours the title palette carries in
// lines 2 and 3 only: a plane B cell in line 0 or 1 on a shown line would appear in the
// emblem's or the mascot's colours.
TEST(Title, BackdropDrawsInTheZoneBackgroundLines) {
    TitleHost host;
    int cells_checked = 0;
    TitleHost::on_present = [&](int frame) {
        if (frame <= kFadeFrames) return;
        for (int y = 0; y < vdp::kScreenHeight; y += 8) {
            const int row = ((y + Vdp.vscroll_b) & 255) >> 3;
            for (int column = 0; column < 64; ++column) {
                const uint32_t at = Vdp.plane_b_base + 2 * uint32_t(row * 64 + column);
                uint16_t word;
                std::memcpy(&word, &Vdp.vram[at], 2);
                if ((word & 0x7FF) == 0) continue;
                ++cells_checked;
                EXPECT_GE((word >> 13) & 3, 2)
                    << "plane B row " << row << " column " << column << " in frame " << frame;
            }
        }
    };
    TitleHost::Run();
    EXPECT_GT(cells_checked, 1000);
}

} // namespace
