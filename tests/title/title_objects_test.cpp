// The title's objects run on their own, run by run: the mascot's wait, rise and greeting,
// the banner kinds told apart by their creator's frame and the blinking line, the
// credits text shown on its first run only, and the frame layouts that the sprite mask
// and the credits page rely on.
#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

#include "content/title/title_assets.h"
#include "game/objects/object.h"
#include "game/screens/title.h"

namespace {

// Runs the routine once on the slot; true if it queued itself for display.
bool RunOnce(void (*routine)(ObjectSlot*), ObjectSlot& slot) {
    for (DisplayLevel& level : DisplayQueue)
        level.count = 0;
    routine(&slot);
    return DisplayQueue[slot.priority & 7].count == 1;
}

struct Piece {
    int y, w, h, pattern, x;
    bool operator==(const Piece&) const = default;
};

std::vector<Piece> FramePieces(const uint8_t* mappings, int frame) {
    const uint8_t* p = mappings + (mappings[2 * frame] << 8 | mappings[2 * frame + 1]);
    std::vector<Piece> pieces(*p++);
    for (Piece& piece : pieces) {
        piece = {int8_t(p[0]), ((p[1] >> 2) & 3) + 1, (p[1] & 3) + 1, p[2] << 8 | p[3],
                 int8_t(p[4])};
        p += 5;
    }
    return pieces;
}

TEST(TitleObjects, MascotWaitsRisesThenGreets) {
    ObjectSlot mascot{};
    mascot.id = 14;
    struct Run {
        int run;
        bool shown;
        int16_t screen_y;
        uint8_t frame;
    };
    // Hidden for 28 runs, then 9 rises of 8 lines showing frame 0, then each frame of
    // the greeting for 8 runs, and 6 and 7 alternating once 7 has been shown.
    const Run runs[] = {{1, false, 222, 0},  {28, false, 222, 0}, {29, true, 222, 0},
                        {30, true, 214, 0},  {38, true, 150, 0},  {46, true, 150, 0},
                        {47, true, 150, 1},  {95, true, 150, 7},  {102, true, 150, 7},
                        {103, true, 150, 6}, {111, true, 150, 7}, {119, true, 150, 6}};
    int run = 0;
    for (const Run& r : runs) {
        bool shown = false;
        while (run < r.run) {
            shown = RunOnce(TitleMascot_Main, mascot);
            ++run;
        }
        EXPECT_EQ(shown, r.shown) << "run " << r.run;
        EXPECT_EQ(mascot.screen_y(), r.screen_y) << "run " << r.run;
        EXPECT_EQ(mascot.frame, r.frame) << "run " << r.run;
        EXPECT_EQ(mascot.screen_x(), 280);
        EXPECT_EQ(mascot.priority, 1);
    }
    // Every frame extends right and down from the position, so the mask's band cuts the
    // mascot wherever it stands.
    for (int frame = 0; frame < 8; ++frame) {
        const std::vector<Piece> pieces = FramePieces(TitleMascotMappings, frame);
        EXPECT_GE(pieces.size(), 10u) << "frame " << frame;
        EXPECT_LE(pieces.size(), 22u) << "frame " << frame;
        for (const Piece& p : pieces)
            EXPECT_TRUE(p.x >= 0 && p.y >= 0) << "frame " << frame;
    }
}

TEST(TitleObjects, BannerKindsAndTheBlinkingLine) {
    struct Case {
        uint8_t frame; // as the title creates the slot
        uint8_t routine;
        int16_t screen_x, screen_y;
        uint16_t art_tile;
    };
    const Case cases[] = {
        {0, 2, 248, 304, 0x0200}, // the press-start line
        {2, 4, 209, 304, 0x0200}, // the sprite mask
        {3, 4, 408, 248, 0x2510}, // the mark
    };
    for (const Case& c : cases) {
        ObjectSlot banner{};
        banner.id = 15;
        banner.frame = c.frame;
        for (int run = 1; run <= 80; ++run) {
            ASSERT_TRUE(RunOnce(TitleBanner_Main, banner));
            // The line is blank for 32 runs and shown for 32; the others keep their frame.
            const uint8_t frame = c.frame < 2 ? uint8_t((run - 1) / 32 % 2) : c.frame;
            ASSERT_EQ(banner.frame, frame) << "created with " << int(c.frame) << ", run " << run;
        }
        EXPECT_EQ(banner.routine, c.routine);
        EXPECT_EQ(banner.screen_x(), c.screen_x);
        EXPECT_EQ(banner.screen_y(), c.screen_y);
        EXPECT_EQ(banner.art_tile, c.art_tile);
    }

    EXPECT_TRUE(FramePieces(TitleBannerMappings, 0).empty());
    // The press-start line: one row of pieces (width in cells, x); its letters are art.
    const std::pair<int, int> line[] = {{4, 0}, {1, 32}, {1, 48}, {4, 56}, {3, 96}, {3, 120}};
    const std::vector<Piece> pieces = FramePieces(TitleBannerMappings, 1);
    ASSERT_EQ(pieces.size(), std::size(line));
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_TRUE(pieces[i].y == 0 && pieces[i].h == 1) << "piece " << i;
        EXPECT_EQ(pieces[i].w, line[i].first) << "piece " << i;
        EXPECT_EQ(pieces[i].x, line[i].second) << "piece " << i;
    }
    const std::vector<Piece> mask = FramePieces(TitleBannerMappings, 2);
    ASSERT_EQ(mask.size(), 30u);
    for (size_t i = 0; i < mask.size(); ++i)
        EXPECT_EQ(mask[i], (Piece{-72 + 32 * int(i / 10), 4, 4, 0, -128})) << "piece " << i;
    EXPECT_EQ(FramePieces(TitleBannerMappings, 3), (std::vector<Piece>{{-4, 2, 1, 0, -8}}));
}

TEST(TitleObjects, CreditsTextShowsOnItsFirstRunOnly) {
    ObjectSlot text{};
    text.id = 138;
    EXPECT_TRUE(RunOnce(CreditsText_Main, text));
    EXPECT_EQ(text.screen_x(), 327);
    EXPECT_EQ(text.screen_y(), 240);
    EXPECT_EQ(text.art_tile, 0x00A6);
    EXPECT_EQ(text.frame, 10);
    EXPECT_FALSE(RunOnce(CreditsText_Main, text));
    EXPECT_FALSE(RunOnce(CreditsText_Main, text));

    // Frame 10: nine 2 x 2-cell letters 24 lines up, eight on the object's line.
    int top = 0, bottom = 0;
    for (const Piece& p : FramePieces(CreditsTextMappings, 10)) {
        EXPECT_TRUE(p.w == 2 && p.h == 2);
        top += p.y == -24;
        bottom += p.y == 0;
    }
    EXPECT_EQ(top, 9);
    EXPECT_EQ(bottom, 8);
}

} // namespace
