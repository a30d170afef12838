// Sprite building: camera placement and culling, flips, the link chain and the
// 80-entry limit, with small mapping fixtures.
#include <gtest/gtest.h>

#include <vector>

#include "game/level/camera.h"
#include "game/objects/object.h"
#include "game/objects/sprite_build.h"
#include "platform/frame_interrupt.h"
#include "support/power_on.h"

namespace {

// Frame 0: one 1x1 piece at (dx -4, dy -8), pattern 0x0003.
// Frame 1: two pieces: a 2-wide 3-high piece at (dx 2, dy -16), pattern 0x0810 (own
//          x-flip set), and a 1x2 piece at (dx -10, dy 4), pattern 0x0001.
// Frame 2: no pieces.
// Frame 3: five 1x1 pieces.
const uint8_t TestMappings[] = {
    0x00, 0x08, 0x00, 0x0E, 0x00, 0x19, 0x00, 0x1A,                                   // offsets
    0x01, 0xF8, 0x00, 0x00, 0x03, 0xFC,                                               // frame 0
    0x02, 0xF0, 0x06, 0x08, 0x10, 0x02, 0x04, 0x01, 0x00, 0x01, 0xF6,                 // frame 1
    0x00,                                                                             // frame 2
    0x05, 0,    0,    0,    0,    0,    0,    0,    0,    0,    8,    0, 0, 0, 0, 16, // frame 3
    0,    0,    0,    0,    24,   0,    0,    0,    0,    32,
};

// Converts whole pixels to the 16.16 form the cameras hold. The shift runs on an unsigned value
// because shifting a negative int left is undefined before C++20; Fixed(-30) gives the bits
// 0xFFE20000.
int32_t Fixed(int pixels) {
    return static_cast<int32_t>(static_cast<uint32_t>(pixels) << 16);
}

class SpriteBuildTest : public ::testing::Test {
  protected:
    // The framework runs this before each test, and tests that loop over cases call it again so
    // that nothing from one case reaches the next.
    void SetUp() override {
        PowerOn();
        // The three cameras stand at different places, so an object measured against the wrong one
        // lands at other screen coordinates and fails the position checks.
        CameraX = Fixed(1000);
        CameraY = Fixed(500);
        Bg1CameraX = Fixed(10);
        Bg1CameraY = Fixed(20);
        Bg3CameraX = Fixed(-30);
        Bg3CameraY = Fixed(40);
        // With a nonzero filler everywhere, a zero found later must have been written by the
        // builder rather than left over.
        for (SpriteEntry& e : SpriteBuffer)
            e = SpriteEntry{0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE};
    }

    // A level object at the given level position showing `frame`.
    ObjectSlot* Place(int index, int x, int y, uint8_t frame = 0, uint32_t render = kRenderCamera) {
        // Fields not written here, such as art_tile and priority, keep their earlier values; tests
        // that need others set them after this call.
        ObjectSlot* slot = &ObjectTable[index];
        slot->id = 36;
        slot->mappings = TestMappings;
        slot->render = render;
        slot->width_px = 16;
        slot->frame = frame;
        slot->set_x_pos(static_cast<int16_t>(x));
        slot->set_y_pos(static_cast<int16_t>(y));
        return slot;
    }
};

TEST_F(SpriteBuildTest, EmptyQueueLeavesAnEmptyFirstEntry) {
    Sprite_BuildTable();
    EXPECT_EQ(SpriteBuffer[0].top, 0);
    EXPECT_EQ(SpriteBuffer[0].size_link, 0);
}

TEST_F(SpriteBuildTest, CullingAgainstTheCameraWindow) {
    struct Case {
        int sx, sy;
        uint32_t camera; // render bits 2-3
        bool drawn;
    };
    // The limits follow from the width_px of 16 that Place sets. On the left, -16 + 16 = 0 is
    // still drawn and -17 is not; on the right, 413 - 16 = 397 is drawn and 398 is not. Vertically
    // the drawn positions run from -32 to 255.
    const Case cases[] = {
        {-16, 0, kRenderCamera, true},      {-17, 0, kRenderCamera, false},
        {413, 0, kRenderCamera, true},      {414, 0, kRenderCamera, false},
        {0, -32, kRenderCamera, true},      {0, -33, kRenderCamera, false},
        {0, 255, kRenderCamera, true},      {0, 256, kRenderCamera, false},
        {200, 100, kRenderBg1Camera, true}, {-17, 100, kRenderBg3Camera, false},
        {200, 100, kRenderBg3Camera, true},
    };
    for (const Case& c : cases) {
        SetUp();
        // These repeat the camera positions from SetUp and must change with them, as the object is
        // placed relative to its own camera.
        const int cam_x = c.camera == kRenderCamera      ? 1000
                          : c.camera == kRenderBg1Camera ? 10
                                                         : -30;
        const int cam_y = c.camera == kRenderCamera ? 500 : c.camera == kRenderBg1Camera ? 20 : 40;
        // The on-screen bit is set beforehand, so a culled case passes only if the builder clears
        // it.
        ObjectSlot* slot = Place(40, cam_x + c.sx, cam_y + c.sy, 0, c.camera | kRenderOnScreen);
        Obj_Display(slot);
        Sprite_BuildTable();
        const auto where = ::testing::Message() << "sx " << c.sx << " sy " << c.sy;
        EXPECT_EQ((slot->render & kRenderOnScreen) != 0, c.drawn) << where;
        if (c.drawn) {
            // Screen positions are stored with 128 added, and -4 is the piece's dx: sx -16 gives a
            // left of 108.
            EXPECT_EQ(SpriteBuffer[0].left, c.sx + 128 - 4) << where;
            EXPECT_EQ(SpriteBuffer[0].top, static_cast<uint16_t>(c.sy + 128 - 8)) << where;
            // The high byte is the piece size, 0 for 1x1, and the low byte links to entry 1, which
            // is the zero entry that ends the chain.
            EXPECT_EQ(SpriteBuffer[0].size_link, 0x0001) << where;
            EXPECT_EQ(SpriteBuffer[1].size_link, 0) << where;
        } else {
            EXPECT_EQ(SpriteBuffer[0].top, 0) << where;
            EXPECT_EQ(SpriteBuffer[0].size_link, 0) << where;
        }
    }
}

TEST_F(SpriteBuildTest, FlipsMirrorPiecesAboutThePositionAndToggleTheirFlipBits) {
    struct Piece {
        uint16_t top, size_link, tile, left;
    };
    struct Case {
        uint32_t flips;
        // A flip negates the offset and then subtracts the piece's size. The first piece is 16 px
        // wide and 24 high: x-flipped its left is 328 - 2 - 16 = 310, y-flipped its top is 228 +
        // 16 - 24 = 220. Its own x-flip bit is toggled, not set, so 0x2910 becomes 0x2110.
        Piece first, second;
    };
    // Object at screen (200, 100): left 328, top 228; art_tile 0x2100.
    const Case cases[] = {
        {0, {212, 0x0601, 0x2910, 330}, {232, 0x0102, 0x2101, 318}},
        {kRenderXFlip, {212, 0x0601, 0x2110, 310}, {232, 0x0102, 0x2901, 330}},
        {kRenderYFlip, {220, 0x0601, 0x3910, 330}, {208, 0x0102, 0x3101, 318}},
        {kRenderXFlip | kRenderYFlip, {220, 0x0601, 0x3110, 310}, {208, 0x0102, 0x3901, 330}},
    };
    for (const Case& c : cases) {
        SetUp();
        ObjectSlot* slot = Place(40, 1200, 600, 1, kRenderCamera | c.flips);
        // Combined with the piece patterns 0x0810 and 0x0001, this gives the tiles 0x2910 and
        // 0x2101.
        slot->art_tile = 0x2100;
        Obj_Display(slot);
        Sprite_BuildTable();
        const Piece got[] = {
            {SpriteBuffer[0].top, SpriteBuffer[0].size_link, SpriteBuffer[0].tile,
             SpriteBuffer[0].left},
            {SpriteBuffer[1].top, SpriteBuffer[1].size_link, SpriteBuffer[1].tile,
             SpriteBuffer[1].left},
        };
        const Piece* want[] = {&c.first, &c.second};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(got[i].top, want[i]->top) << "flips " << c.flips << " piece " << i;
            EXPECT_EQ(got[i].size_link, want[i]->size_link)
                << "flips " << c.flips << " piece " << i;
            EXPECT_EQ(got[i].tile, want[i]->tile) << "flips " << c.flips << " piece " << i;
            EXPECT_EQ(got[i].left, want[i]->left) << "flips " << c.flips << " piece " << i;
        }
        // The second piece links to entry 2, so that entry has to be the terminator.
        EXPECT_EQ(SpriteBuffer[2].top, 0);
        EXPECT_EQ(SpriteBuffer[2].size_link, 0);
    }
}

TEST_F(SpriteBuildTest, OneCellPieceFlippedAboutItsOwnWidth) {
    // dx -4, width 8: unflipped 200 - 4, flipped 200 + 4 - 8.
    for (uint32_t flip : {0u, kRenderXFlip}) {
        SetUp();
        // Screen-space positions already include the 128 offset: screen x 200 gives left 196 with
        // nothing added.
        ObjectSlot* slot = Place(40, 0, 0, 0, kRenderScreen | flip);
        slot->set_screen_x(200);
        slot->set_screen_y(150);
        Obj_Display(slot);
        Sprite_BuildTable();
        EXPECT_EQ(SpriteBuffer[0].left, 196) << "flip " << flip;
    }
}

TEST_F(SpriteBuildTest, ScreenSpaceObjectsAreNeverCulledAndLeftZeroBecomesOne) {
    ObjectSlot* far = Place(40, 0, 0);
    // Replaces the whole render value, so the on-screen bit starts clear and the check below shows
    // that the builder set it.
    far->render = kRenderScreen;
    far->set_screen_x(4); // piece left 4 - 4 = 0
    far->set_screen_y(-20000);
    Obj_Display(far);
    Sprite_BuildTable();
    EXPECT_NE(far->render & kRenderOnScreen, 0u);
    EXPECT_EQ(SpriteBuffer[0].left, 1);
    // The top is not clamped but wraps to 16 bits: -20008 is stored as 45528.
    EXPECT_EQ(SpriteBuffer[0].top, static_cast<uint16_t>(-20000 - 8));
}

TEST_F(SpriteBuildTest, PriorityOrderThenQueueOrderAndTheQueueEmpties) {
    // Queued first but with priority 1, so it must come out after the two objects queued later at
    // the lower priority.
    ObjectSlot* back = Place(40, 1100, 600);
    back->priority = 1;
    back->art_tile = 0x100;
    ObjectSlot* front_a = Place(41, 1100, 600);
    front_a->art_tile = 0x200;
    ObjectSlot* front_b = Place(42, 1100, 600);
    front_b->art_tile = 0x300;
    Obj_Display(back);
    Obj_Display(front_a);
    Obj_Display(front_b);
    Sprite_BuildTable();
    // The tile is art_tile plus frame 0's pattern 3, which tells the three objects apart.
    EXPECT_EQ(SpriteBuffer[0].tile, 0x203);
    EXPECT_EQ(SpriteBuffer[1].tile, 0x303);
    EXPECT_EQ(SpriteBuffer[2].tile, 0x103);
    for (const DisplayLevel& level : DisplayQueue)
        EXPECT_EQ(level.count, 0u);

    // An object is drawn only by the build that follows its Obj_Display, so here the chain from
    // the previous build must give way to an empty one.
    Sprite_BuildTable(); // nothing queued this time
    EXPECT_EQ(SpriteBuffer[0].size_link, 0);
}

TEST_F(SpriteBuildTest, NullMappingsAndDeletedObjectsAreSkippedUntouched) {
    ObjectSlot* no_map = Place(40, 1100, 600);
    no_map->mappings = nullptr;
    // Set by hand so that "untouched" can be seen: a skipped object keeps the bit, where a culled
    // one would lose it.
    no_map->render |= kRenderOnScreen;
    ObjectSlot* gone = Place(41, 1100, 600);
    Obj_Display(no_map);
    Obj_Display(gone);
    // Deleted after being queued, so the builder has to cope with a slot that was cleared before
    // its turn. A render value of 0 afterwards shows it was not marked as drawn.
    Obj_Delete(gone);
    ObjectSlot* empty_frame = Place(42, 1100, 600, 2);
    Obj_Display(empty_frame);
    Sprite_BuildTable();
    EXPECT_NE(no_map->render & kRenderOnScreen, 0u);
    EXPECT_EQ(gone->render, 0u);
    EXPECT_NE(empty_frame->render & kRenderOnScreen, 0u) << "an empty frame still counts as drawn";
    EXPECT_EQ(SpriteBuffer[0].size_link, 0);
}

TEST_F(SpriteBuildTest, EightyEntriesAtMostAndTheLastLinkEndsTheChain) {
    // One piece, then 17 objects of 5 pieces: the 80th entry falls inside the 16th
    // of them, whose last piece is dropped, and the 17th adds nothing.
    std::vector<ObjectSlot*> slots{Place(32, 1100, 600, 0)};
    Obj_Display(slots.back());
    // The first 15 of these bring the total to 1 + 15 * 5 = 76 entries, which leaves room for four
    // pieces of the 16th.
    for (int i = 0; i < 17; ++i) {
        slots.push_back(Place(33 + i, 1100, 600, 3));
        Obj_Display(slots.back());
    }
    Sprite_BuildTable();
    for (int n = 0; n < 79; ++n)
        EXPECT_EQ(SpriteBuffer[n].size_link & 0x7F, n + 1) << "entry " << n;
    // The link that would have led to entry 80 is replaced by 0, as the buffer has no room for a
    // separate terminator.
    EXPECT_EQ(SpriteBuffer[79].size_link, 0);
    EXPECT_EQ(SpriteBuffer[79].left, 100 + 128 + 24) << "the fourth piece of the 16th object";
    // The on-screen bit depends on culling and not on entries written, so even the 17th object has
    // it.
    for (ObjectSlot* slot : slots)
        EXPECT_NE(slot->render & kRenderOnScreen, 0u);

    // Exactly 80 pieces: the same end.
    SetUp();
    // 16 objects of 5 pieces fill the table without dropping any, and the last link must still be
    // cleared.
    for (int i = 0; i < 16; ++i)
        Obj_Display(Place(32 + i, 1100, 600, 3));
    Sprite_BuildTable();
    EXPECT_EQ(SpriteBuffer[78].size_link, 79);
    EXPECT_EQ(SpriteBuffer[79].size_link, 0);
}

} // namespace
