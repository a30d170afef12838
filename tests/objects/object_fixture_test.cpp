// The object fixture's own checks: a text picture lands in the level buffers as drawn,
// pixel for pixel through the collision shapes, and a kind created with a subtype and
// flips sees them, steps with the pad script and is tabled frame by frame.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "assets/data/collision_shapes.h"
#include "assets/data/zone_tables.h"
#include "assets/format/bytes.h"
#include "game/level/level_load.h"
#include "game/objects/object.h"
#include "platform/input.h"

#include "support/object_fixture.h"
#include "support/text_level.h"

namespace {

// Flat ground with a step, a rising and a falling slope, a gentle rise, a half block,
// a ceiling over a gap, a wall and a platform; two chunks wide, two high.
const char* const kPicture = R"(
................................
.................####...........
................................
......===.......................
................................
................................
................................
................................
................................
................................
................................
................................
..............................#.
.......................()_....#.
.....#...../\........#####....#.
################################
#################...############
################################)";

// The block word of the foreground under level pixel (x, y), read the way the terrain
// probes address the layout.
uint16_t BlockWordAt(int x, int y) {
    const uint8_t cell = LevelLayout[((y >> 8) & 7) * kLayoutRowBytes + ((x >> 8) & 63)];
    if (cell == 0) return Bytes_ReadBE16(ChunkTable);
    return Bytes_ReadBE16(ChunkTable + (cell - 1) * zones::kChunkBytes +
                          (((y >> 4) & 15) * 16 + ((x >> 4) & 15)) * 2);
}

// Whether a pixel is solid from above, as the shapes describe it.
bool SolidFromAbove(int x, int y) {
    const uint16_t word = BlockWordAt(x, y);
    if ((word & kChunkSolidTop) == 0) return false;
    const uint8_t shape = CollisionIndex[word & kChunkBlockMask];
    const int column = (word & kChunkMirrorX) ? 15 - (x & 15) : (x & 15);
    int h = CollisionHeights[shape][column];
    if (word & kChunkMirrorY) h = -h;
    const int row = y & 15;
    return h > 0 ? row >= 16 - h : row < -h;
}

// What the legend says about pixel (px, py) of a block drawn as c.
bool DrawnSolid(char c, int px, int py) {
    switch (c) {
    case '#':
    case '=': return true;
    case '/': return py >= 15 - px;
    case '\\': return py >= px;
    case '(': return py >= 16 - (px / 2 + 1);
    case ')': return py >= 16 - (px / 2 + 9);
    case '_': return py >= 8;
    default: return false;
    }
}

TEST(TextLevel, APictureLoadsAsDrawn) {
    ObjectFixture f;
    ASSERT_TRUE(f.LoadText(kPicture));
    std::string picture = kPicture + 1;
    int row = 0, column = 0;
    for (char c : picture) {
        if (c == '\n') {
            ++row, column = 0;
            continue;
        }
        const TextBlockKind* kind = TextLevel_Kind(c);
        const uint16_t word = BlockWordAt(column * 16, row * 16);
        if (kind == nullptr) {
            EXPECT_EQ(word & kChunkBlockMask, 0) << "row " << row << ", column " << column;
        } else {
            EXPECT_EQ(word, kind->block | kind->bits) << "row " << row << ", column " << column;
            EXPECT_EQ((word & kChunkSolidSides) != 0, c != '=') << c;
        }
        for (int py = 0; py < 16; ++py)
            for (int px = 0; px < 16; ++px)
                ASSERT_EQ(SolidFromAbove(column * 16 + px, row * 16 + py), DrawnSolid(c, px, py))
                    << "'" << c << "' at row " << row << ", column " << column << ", pixel (" << px
                    << ", " << py << ")";
        ++column;
    }
    // Past the picture the level is empty.
    EXPECT_EQ(BlockWordAt(40 * 16, 15 * 16) & kChunkBlockMask, 0);
    EXPECT_EQ(BlockWordAt(3 * 16, 40 * 16) & kChunkBlockMask, 0);
}

TEST(TextLevel, RefusesWhatItCannotDraw) {
    ObjectFixture f;
    EXPECT_FALSE(f.LoadText("..#..\n..?.."));
    EXPECT_FALSE(f.LoadText(std::string(1025, '#')));
    // 82 chunk squares, one more than fit beside the empty chunk 1.
    std::string many;
    for (int r = 0; r < 6; ++r) {
        std::string line(64 * 16, '.');
        for (int c = 0; c < 64 && r * 64 + c < 82; ++c)
            line[size_t(c) * 16] = '#';
        many += line + "\n" + std::string(15, '\n');
    }
    EXPECT_FALSE(f.LoadText(many));
}

// A probe kind: set-up records the subtype and the flips it was made with, then it
// walks a pixel a frame while Right is held and notes each Start press.
constexpr uint8_t kWalkerId = 140;

struct WalkerVars : ScratchView {
    using ScratchView::ScratchView;
    ScratchField<uint8_t, 0> presses{slot};
};

void Walker(ObjectSlot* s) {
    WalkerVars v(*s);
    if (s->routine == 0) {
        s->routine = 2;
        s->angle = s->subtype();
        s->frame = uint8_t(s->render & 3);
    }
    if (PadHeld & kPadRight) s->set_x_pos(int16_t(s->x_pos() + 1));
    if (PadPressed & kPadStart) v.presses += 1;
    s->x_vel = v.presses;
}

class ObjectFixtureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = ObjectDispatchTable[kWalkerId];
        ObjectDispatchTable[kWalkerId] = Walker;
    }
    void TearDown() override { ObjectDispatchTable[kWalkerId] = saved_; }
    ObjectRoutine saved_ = nullptr;
};

TEST_F(ObjectFixtureTest, AKindRunsOnThePadScriptFrameByFrame) {
    ObjectFixture f;
    ObjectSlot* walker = f.Create(kWalkerId, 100, 200, 0x35, kRenderXFlip | kRenderYFlip);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker - ObjectTable, kObjectReservedSlots);
    EXPECT_EQ(walker->status, kStatusFacingLeft | kStatusYFlip);
    // Start held over two frames counts once; pressed again later, once more.
    f.SetPad({{3, 0}, {4, kPadRight}, {2, kPadStart}, {1, 0}, {1, kPadStart | kPadRight}});
    const FieldTable rows = f.Run(
        13, walker,
        {Field::kXPos, Field::kYPos, Field::kRoutine, Field::kAngle, Field::kFrame, Field::kXVel});
    ExpectFrames(rows, {
                           {1, {100, 200, 2, 0x35, 3, 0}},
                           {3, {100, 200, 2, 0x35, 3, 0}},
                           {4, {101, 200, 2, 0x35, 3, 0}},
                           {7, {104, 200, 2, 0x35, 3, 0}},
                           {8, {104, 200, 2, 0x35, 3, 1}},
                           {9, {104, 200, 2, 0x35, 3, 1}},
                           {11, {105, 200, 2, 0x35, 3, 2}},
                           {13, {105, 200, 2, 0x35, 3, 2}},
                       });
}

TEST_F(ObjectFixtureTest, AWrongValueIsReportedWithItsFrameAndField) {
    ObjectFixture f;
    ObjectSlot* walker = f.Create(kWalkerId, 10, 20, 0, 0, 5);
    EXPECT_EQ(walker, &ObjectTable[5]);
    f.SetPad({{2, kPadRight}});
    const FieldTable rows = f.Run(2, walker, {Field::kXPos});
    EXPECT_NONFATAL_FAILURE(ExpectFrames(rows, {{2, {13}}}), "frame 2, x_pos");
    EXPECT_NONFATAL_FAILURE(ExpectFrames(rows, {{3, {12}}}), "frame 3 was not run");
}

TEST(ObjectFixture, LoadsARealAct) {
    ObjectFixture f;
    f.LoadAct(0x0000);
    EXPECT_EQ(CollisionIndex, CollisionIndexTable[0]);
    int cells = 0;
    for (uint8_t cell : LevelLayout)
        cells += cell != 0;
    EXPECT_GT(cells, 0);
}

} // namespace
