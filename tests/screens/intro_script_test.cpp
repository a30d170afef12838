// The intro scene run in-process under a test host that looks at the game state after
// every frame: the actors' stated frames and places, the banner's band and reveal,
// the colour changes, and how Start ends the scene.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "assets/data/screens_data.h"
#include "assets/decomp.h"
#include "game/level/camera.h"
#include "game/level/level_draw.h"
#include "game/level/level_load.h"
#include "game/objects/object.h"
#include "game/palette/palette.h"
#include "game/screens/intro.h"
#include "platform/frame_interrupt.h"
#include "platform/game_main.h"
#include "platform/host.h"
#include "platform/input.h"
#include "vdp/vdp.h"

#include "support/scripted_host.h"

namespace {

constexpr int kSetUpFrames = 44; // fade-out and fade-in

// What the test reads after each update n of the scene's loop.
struct Snapshot {
    uint8_t routine[6];
    int16_t x[6];
    int16_t y[6];
    int16_t spin;
    bool runner_shown;
    uint16_t colours[64];
    int16_t band_scroll; // plane A scroll of line 115
    int16_t plane_b_scroll;
    uint16_t banner[3][35]; // plane A words of the banner's cells
};

struct IntroHost : ScriptedHost {
    static inline std::vector<Snapshot> shots; // index n - 1
    // Runs after update n has been recorded, before update n + 1.
    static inline std::function<void(int n)> after_update;

    IntroHost() {
        shots.clear();
        after_update = nullptr;
        // Presented before update n = frame - 44 runs: the state is that of update n - 1.
        on_present = [](int presented) {
            if (presented > kSetUpFrames + 1) {
                Record();
                if (after_update) after_update(int(shots.size()));
            }
        };
    }

    static void Record() {
        Snapshot s{};
        for (int i = 0; i < 6; i++) {
            s.routine[i] = ObjectTable[i].routine;
            s.x[i] = ObjectTable[i].screen_x();
            s.y[i] = ObjectTable[i].screen_y();
        }
        int16_t spin;
        std::memcpy(&spin, ObjectTable[4].scratch + 6, 2);
        s.spin = spin;
        s.runner_shown = (ObjectTable[5].render & kRenderOnScreen) != 0;
        std::memcpy(s.colours, Palette, sizeof Palette);
        s.band_scroll = HScrollBuffer[115].plane_a;
        s.plane_b_scroll = HScrollBuffer[0].plane_b;
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 35; c++)
                std::memcpy(&s.banner[r][c], Vdp.vram + 0xC70E + 128 * r + 2 * c, 2);
        shots.push_back(s);
    }

    static int Run() {
        frame = 0;
        Intro_Main();
        Record(); // the last update's state
        return frame;
    }
    static const Snapshot& At(int n) { return shots.at(static_cast<size_t>(n - 1)); }
    // First update n at which pred holds.
    static int First(const std::function<bool(const Snapshot&)>& pred) {
        for (size_t i = 0; i < shots.size(); i++)
            if (pred(shots[i])) return static_cast<int>(i) + 1;
        return -1;
    }
};

} // namespace

TEST(IntroScript, ActorsMeetTheirStatedFramesAndPlaces) {
    IntroHost host;
    EXPECT_EQ(IntroHost::Run(), kSetUpFrames + 512);
    EXPECT_EQ(GameMode, 1);
    ASSERT_EQ(IntroHost::shots.size(), 512u);

    // Small actors: highest point, rest frame and place, then 15 pixels further right.
    const int rest_frame[4] = {137, 153, 169, 185};
    const int16_t rest_x[4] = {295, 333, 373, 413};
    for (int i = 0; i < 4; i++) {
        int16_t top = 999;
        for (int n = 1; n <= 190; n++)
            top = std::min(top, IntroHost::At(n).y[i]);
        EXPECT_EQ(top, 90) << "actor " << i;
        int rest = IntroHost::First([i](const Snapshot& s) { return s.routine[i] == 10; });
        EXPECT_EQ(rest, rest_frame[i]) << "actor " << i;
        EXPECT_EQ(IntroHost::At(197).x[i], rest_x[i]) << "actor " << i;
        EXPECT_EQ(IntroHost::At(512).x[i], rest_x[i] + 15) << "actor " << i;
        EXPECT_EQ(IntroHost::At(512).y[i], 228) << "actor " << i;
    }

    // Large actor: starts, hits, lands, stops spinning.
    EXPECT_EQ(IntroHost::First([](const Snapshot& s) { return s.routine[4] == 6; }), 157);
    EXPECT_EQ(IntroHost::First([](const Snapshot& s) { return s.routine[4] == 8; }), 198);
    EXPECT_EQ(IntroHost::At(197).x[4], 136);
    int land = IntroHost::First([](const Snapshot& s) { return s.routine[4] == 10; });
    EXPECT_EQ(land, 263);
    EXPECT_EQ(IntroHost::At(land).x[4], 71);
    EXPECT_EQ(IntroHost::At(land).y[4], 32);
    EXPECT_EQ(IntroHost::First([](const Snapshot& s) { return s.routine[4] == 10 && s.spin < 0; }),
              373);
    EXPECT_EQ(IntroHost::At(300).plane_b_scroll, 71);

    // Runner: shown from 183, at its mark from 249.
    EXPECT_EQ(IntroHost::First([](const Snapshot& s) { return s.runner_shown; }), 183);
    int stop = IntroHost::First([](const Snapshot& s) { return s.routine[5] == 4; });
    EXPECT_EQ(stop, 249);
    EXPECT_EQ(IntroHost::At(stop).x[5], 262);
    EXPECT_EQ(IntroHost::At(512).x[5], 262);
}

TEST(IntroScript, ColoursRotateAndSwapOnlyInTheirTime) {
    IntroHost host;
    IntroHost::Run();
    auto greens = [](int n) {
        const uint16_t* c = IntroHost::At(n).colours + 52;
        return std::vector<uint16_t>(c, c + 4);
    };
    std::vector<uint16_t> base = {0x00E0, 0x00C0, 0x00A0, 0x0080};
    EXPECT_EQ(greens(183), base);
    EXPECT_EQ(greens(191), (std::vector<uint16_t>{0x00C0, 0x00A0, 0x0080, 0x00E0}));
    EXPECT_EQ(greens(199), (std::vector<uint16_t>{0x00A0, 0x0080, 0x00E0, 0x00C0}));

    int swapped = IntroHost::First(
        [](const Snapshot& s) { return s.colours[49] == 0x0E0E && s.colours[51] == 0x0404; });
    EXPECT_EQ(swapped, 378);
    EXPECT_EQ(IntroHost::At(373).colours[49], 0x0404);
    EXPECT_EQ(IntroHost::At(512).colours[49], 0x0E0E);
    EXPECT_EQ(IntroHost::At(512).colours[51], 0x0404);
}

TEST(IntroScript, BannerScrollsInIsRevealedThenBlinks) {
    IntroHost host;
    IntroHost::Run();
    static uint8_t map[3 * 70];
    Decomp_SlidingWindow(IntroBannerMap, map);
    auto word = [](int r, int c) {
        return static_cast<uint16_t>(map[r * 70 + 2 * c] << 8 | map[r * 70 + 2 * c + 1]);
    };

    EXPECT_EQ(IntroHost::At(1).band_scroll, -98);
    EXPECT_EQ(IntroHost::At(198).band_scroll, -492);
    EXPECT_EQ(IntroHost::At(400).band_scroll, -492);

    // Column k appears at update 32 + 4k, in palette line 1.
    for (int k : {0, 17, 34}) {
        int n = 32 + 4 * k;
        for (int r = 0; r < 3; r++) {
            EXPECT_EQ(IntroHost::At(n).banner[r][k], word(r, k) + 0x2000) << "column " << k;
            if (k < 34) {
                EXPECT_EQ(IntroHost::At(n).banner[r][k + 1], 0) << "column " << k + 1;
            }
        }
    }
    // Blink: line 0 on 216-219, line 1 on 220-223, ..., line 0 from 256 on.
    struct Case {
        int n;
        uint16_t line_bits;
    } cases[] = {{215, 0x2000}, {216, 0},      {219, 0}, {220, 0x2000}, {223, 0x2000}, {224, 0},
                 {252, 0x2000}, {255, 0x2000}, {256, 0}, {263, 0},      {512, 0}};
    for (const Case& c : cases)
        for (int r = 0; r < 3; r++)
            for (int k = 0; k < 35; k++)
                ASSERT_EQ(IntroHost::At(c.n).banner[r][k], word(r, k) + c.line_bits) << c.n;
}

TEST(IntroScript, BannerIsLeftAloneBetweenRevealAndBlink) {
    // A mark put into the banner's cells after the reveal survives until the blink
    // rewrites every cell.
    IntroHost host;
    static constexpr uint16_t kMark = 0x07FF;
    IntroHost::after_update = [](int n) {
        if (n != 168) return;
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 35; c++)
                std::memcpy(Vdp.vram + 0xC70E + 128 * r + 2 * c, &kMark, 2);
        VDP_InvalidateCaches(); // written past the VDP's write path
    };
    IntroHost::Run();
    for (int n = 169; n <= 215; n++)
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 35; c++)
                ASSERT_EQ(IntroHost::At(n).banner[r][c], kMark) << "update " << n;
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 35; c++)
            ASSERT_NE(IntroHost::At(216).banner[r][c], kMark) << "the blink's first update";
}

TEST(IntroScript, LargeActorKeepsNothingLeftOfTheScreenEdgeInPlaneB) {
    // Plane B is 64 cells wide: whatever of the picture lies left of the screen edge would
    // show again at the right through the wrap-around, so those cells must be blank.
    IntroHost host;
    static int checked;
    checked = 0;
    IntroHost::after_update = [](int n) {
        const ObjectSlot& actor = ObjectTable[4];
        if (actor.routine < 6 || actor.screen_x() >= 0) return;
        ++checked;
        const int cells = -(actor.screen_x() >> 3);
        for (int r = 0; r < 17; r++)
            for (int c = 0; c < cells; c++) {
                uint16_t word;
                std::memcpy(&word, Vdp.vram + 0xE000 + 128 * r + 2 * c, 2);
                ASSERT_EQ(word, 0) << "update " << n << " row " << r << " column " << c;
            }
    };
    IntroHost::Run();
    EXPECT_EQ(checked, 23); // flying in at x -184, -176, ..., -8
}

TEST(IntroScript, EdgeRequestsOfAnEarlierScreenDrawNothing) {
    // The scene's frame routine draws the background's column requests, but the level
    // buffers they would read hold the scene's own maps: requests left by the title (Start
    // pressed in a frame whose camera crossed a block) must be dropped, not drawn.
    static std::vector<uint8_t> plane_b;
    const auto first_plane_b = [](bool stale_requests) {
        IntroHost host;
        ZoneAct = 0; // a level's blocks and layout left behind
        Level_LoadChunksBlocks();
        std::memset(LevelLayout, 1, sizeof LevelLayout);
        // The background camera where the column requests read chunk 1's top rows, which
        // the scene's banner map overlays.
        Bg2CameraX = 16 << 16;
        Bg2CameraY = -112 * 65536;
        FgRedrawFlags = stale_requests ? 15 : 0;
        Bg2RedrawFlags = Bg3RedrawFlags = stale_requests ? 3 : 0;
        plane_b.clear();
        IntroHost::after_update = [](int n) {
            if (n == 1) plane_b.assign(Vdp.vram + 0xE000, Vdp.vram + 0x10000);
        };
        IntroHost::Run();
        return plane_b;
    };
    const std::vector<uint8_t> clean = first_plane_b(false);
    ASSERT_EQ(clean.size(), 0x2000u);
    EXPECT_TRUE(first_plane_b(true) == clean);
}

TEST(IntroScript, StartEndsTheLoopButNotTheFades) {
    struct Case {
        int press_frame; // frame of Intro_Main on which Start goes down
        int frames;      // frames the scene lasts
    } cases[] = {
        {kSetUpFrames + 100, kSetUpFrames + 100}, // loop frame 100: ends after it
        {kSetUpFrames + 1, kSetUpFrames + 1},
        {30, kSetUpFrames + 512}, // during the fade-in: not seen
    };
    for (const Case& c : cases) {
        IntroHost host;
        IntroHost::start_frames = {c.press_frame};
        EXPECT_EQ(IntroHost::Run(), c.frames) << c.press_frame;
        EXPECT_EQ(GameMode, 1);
    }
}
