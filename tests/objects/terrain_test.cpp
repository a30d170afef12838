// The terrain probes on a small terrain of placed blocks: which chunk a point reads,
// and the distance and angle each probe reports.
#include <gtest/gtest.h>

#include <initializer_list>

#include "assets/data/zone_tables.h"
#include "objects/terrain_fixture.h"

using namespace terrain_test;

namespace {

// Layout cell values and the second-path flag against the chunk collision reads.
TEST(Terrain, FindBlockChunkAndPath) {
    struct Case {
        uint8_t cell;
        bool second_path;
        int chunk; // 0: the first word of chunk 1
    };
    // Bit 7 of a cell says that it has a second path and the low 7 bits are the chunk. The second
    // path normally reads the next chunk, as 0x85 reads 6 and 0xB5 (chunk 53) reads 54, but chunk
    // 40 goes to 81.
    const Case cases[] = {
        {0x05, false, 5}, {0x05, true, 5}, // no second path in the cell: bit 6 ignored
        {0x85, false, 5}, {0x85, true, 6},  {0xA8, false, 40}, {0xA8, true, 81},
        {0x28, true, 40}, {0xB5, true, 54}, {0x00, true, 0},   {0x00, false, 0},
    };
    for (const Case& c : cases) {
        Reset();
        PutChunkWord(1, 0, 0, 0x6001); // what an empty cell reads
        // The chunk number is part of the word, so a wrong lookup names the chunk it read. Chunk
        // 41 is filled although no case expects it: it is what plain adding of one to chunk 40
        // would reach.
        for (int k : {5, 6, 40, 41, 53, 54, 81})
            PutChunkWord(k, 3, 2, uint16_t(0x2000 | k)); // block row 3, column 2
        LevelLayout[1 * kLayoutRowBytes + 2] = c.cell;   // layout row 1, column 2
        ObjectSlot slot{};
        slot.render = c.second_path ? kRenderSecondPath : 0;
        const uint16_t want = c.chunk ? uint16_t(0x2000 | c.chunk) : 0x6001;
        // The point is (551, 313), which falls in layout column 2, row 1 and in block column 2,
        // row 3. The extra 7 and 9 pixels lie inside the block and must not matter. For an empty
        // cell the block position is ignored too, and word 0 is read.
        EXPECT_EQ(Terrain_FindBlock(&slot, 2 * 256 + 2 * 16 + 7, 256 + 3 * 16 + 9), want)
            << "cell 0x" << std::hex << int(c.cell) << " second path " << c.second_path;
    }
}

// The layout wraps every 16384 px across and 2048 px down; negative coordinates read
// the last row and column.
TEST(Terrain, FindBlockWrapsTheLevel) {
    struct Case {
        int16_t x, y;
    };
    // All three points name the same block: -1 wraps to 16383 and 2047, while 32767 is 16384 +
    // 16383 and 4095 is 2048 + 2047.
    for (const Case& c : {Case{-1, -1}, Case{16383, 2047}, Case{32767, 4095}}) {
        Reset();
        PutBlock(16383, 2047, 0x6123);
        ObjectSlot slot{};
        EXPECT_EQ(Terrain_FindBlock(&slot, c.x, c.y), 0x6123) << c.x << ", " << c.y;
    }
    Reset();
    // The opposite corner of the level, read from one whole level width and height further on.
    PutBlock(5, 20, 0x6124);
    ObjectSlot slot{};
    EXPECT_EQ(Terrain_FindBlock(&slot, 16384 + 5, 2048 + 20), 0x6124);
}

// Selects the call made in ProbeCases. The first four pass masks, mirror bits and step to the
// basic probes directly; the others go through the functions that work these out from the object
// or a direction.
enum class Probe {
    Down,  // Terrain_ProbeVertical, floor masks, from the point
    Up,    // Terrain_ProbeVertical as the ceiling probes call it (y XOR 15)
    Right, // Terrain_ProbeHorizontal as the right wall probe calls it
    Left,  // Terrain_ProbeHorizontal as the left wall probe calls it (x XOR 15)
    FloorDistance,
    FloorPair,
    CeilingPair,
    WallLeft,
    WallRight,
    Direction,
    Ahead,
};

struct Placed {
    int x, y; // a pixel of the block
    // Block id in the low bits, with the solidity and mirror bits above it.
    uint16_t word;
};

// Lies outside the angles (0 to 255) and the distances in the table (-32 to 31), so it can't hide
// a real expectation.
constexpr int kAny = -1000;                     // not checked
// The two differ so that mixing up the outputs shows. A probe that meets no shape leaves its angle
// alone, and such cases expect the mark to survive.
constexpr uint8_t kMarkA = 0x22, kMarkB = 0x44; // the shared angles before a probe

// What a case checks beyond the distance, and how it sets up.
struct More {
    int angle = kAny;                     // composite probes: the angle output
    int far = kAny;                       // pairs: the other distance
    int primary = kAny, secondary = kAny; // the shared angles afterwards
    uint8_t direction = 0;                // Direction and Ahead
    int16_t x_vel = 0;                    // Ahead
    uint16_t x_sub = 0;                   // Ahead
    // Since 0 selects the marks, a case can't ask for starting angles of 0.
    uint8_t start_angles = 0;             // 0: kMarkA / kMarkB, else both this value
    bool zone0 = false;                   // the first zone's collision index
    uint16_t chunk1 = 0;                  // chunk 1's first word, read by empty cells
};

struct ProbeCase {
    const char* name;
    // The list does not own its elements. They live as long as the static case table that they
    // initialise; a copy of a case taken from a temporary would be left with a dangling list.
    std::initializer_list<Placed> blocks;
    Probe probe;
    int16_t x, y; // probe point, or the object's position
    // Counts the pixels that can still be moved before the surface: 0 on the last free pixel, -1
    // on the first solid one. When nothing is found it is the way to the end of the second block,
    // as from y 45 to 63, which is 18.
    int distance; // the result (the near distance of pairs)
    More more = {};
};

// Blocks are 16 px; the probes mostly look at block column 2 (x 32..47).
const ProbeCase kProbeCases[] = {
    // A full square below, reached from the block above.
    {"3 px above a full block",
     {{32, 48, kFull | kSolidAll}},
     Probe::Down,
     36,
     45,
     2,
     {.primary = 0xFF}},
    {"last free pixel", {{32, 48, kFull | kSolidAll}}, Probe::Down, 36, 47, 0},
    {"first pixel inside",
     {{32, 48, kFull | kSolidAll}},
     Probe::Down,
     36,
     48,
     -1,
     {.primary = 0xFF}},
    {"bottom row of a full block, nothing above",
     {{32, 48, kFull | kSolidAll}},
     Probe::Down,
     36,
     63,
     -16},
    {"inside a full block under another",
     {{32, 48, kFull | kSolidAll}, {32, 32, kFull | kSolidAll}},
     Probe::Down,
     36,
     56,
     -25},
    {"regress into a half block",
     {{32, 48, kFull | kSolidAll}, {32, 32, kHalf | kSolidAll}},
     Probe::Down,
     36,
     50,
     -11,
     {.primary = 0}},
    // The window: one block each way.
    {"two empty blocks above the ground",
     {{32, 48, kFull | kSolidAll}},
     Probe::Down,
     36,
     0,
     31,
     {.primary = kMarkA}},
    {"deeper than two blocks",
     {{32, 16, kFull | kSolidAll}, {32, 32, kFull | kSolidAll}, {32, 48, kFull | kSolidAll}},
     Probe::Down,
     36,
     63,
     -32},
    // Partial columns.
    {"above a half block", {{32, 48, kHalf | kSolidAll}}, Probe::Down, 36, 50, 5, {.primary = 0}},
    {"inside a half block", {{32, 48, kHalf | kSolidAll}}, Probe::Down, 36, 58, -3},
    {"slope, low column",
     {{32, 48, kSlopeLow | kSolidAll}},
     Probe::Down,
     32,
     48,
     14,
     {.primary = 0xF0}},
    {"slope, high column",
     {{32, 48, kSlopeLow | kSolidAll}},
     Probe::Down,
     47,
     48,
     7,
     {.primary = 0xF0}},
    {"mirrored slope: mirrored column, negated angle",
     {{32, 48, kSlopeLow | kSolidAll | kXF}},
     Probe::Down,
     32,
     48,
     7,
     {.primary = 0x10}},
    // Floor probes through blocks whose columns hang from the top.
    {"flipped slope: inside its top part",
     {{32, 48, kSlopeHigh | kSolidAll | kYF}},
     Probe::Down,
     32,
     51,
     -4,
     {.primary = 0x90}},
    {"flipped slope: under it, onto the ground below",
     {{32, 48, kSlopeHigh | kSolidAll | kYF}, {32, 64, kFull | kSolidAll}},
     Probe::Down,
     32,
     60,
     3,
     {.primary = 0xFF}},
    {"flipped half block: inside",
     {{32, 48, kHalf | kSolidAll | kYF}},
     Probe::Down,
     40,
     48,
     -1,
     {.primary = 0x80}},
    {"ceiling column: inside",
     {{32, 48, kCeilSlope | kSolidAll}},
     Probe::Down,
     37,
     50,
     -3,
     {.primary = 0xA0}},
    {"ceiling column: under it, onto a half block",
     {{32, 48, kCeilSlope | kSolidAll}, {32, 64, kHalf | kSolidAll}},
     Probe::Down,
     37,
     55,
     16,
     {.primary = 0}},
    {"ceiling shape's empty column",
     {{32, 48, kCeilSlope | kSolidAll}, {32, 64, kFull | kSolidAll}},
     Probe::Down,
     32,
     50,
     13,
     {.primary = 0xFF}},
    // Solidity bits and shape 0.
    {"top-solid block under a floor probe", {{32, 48, kFull | kSolidTop}}, Probe::Down, 36, 45, 2},
    {"sides-solid block under a floor probe",
     {{32, 48, kFull | kSolidSides}},
     Probe::Down,
     36,
     45,
     18,
     {.primary = kMarkA}},
    {"shape 0", {{32, 48, kNoShape | kSolidAll}}, Probe::Down, 36, 45, 18, {.primary = kMarkA}},
    {"top-solid block beside a wall probe",
     {{32, 48, kFull | kSolidTop}},
     Probe::Right,
     20,
     56,
     27},
    {"wall probe, full block", {{32, 48, kFull | kSolidAll}}, Probe::Right, 20, 56, 11},
    {"wall probe, slope rows",
     {{32, 48, kSlopeLow | kSolidAll}},
     Probe::Right,
     30,
     60,
     7,
     {.primary = 0xF0}},
    {"left wall probe, full block", {{32, 48, kFull | kSolidAll}}, Probe::Left, 52, 56, 4},
    {"left wall probe, mirrored ramp",
     {{32, 48, kSteepRamp | kSolidAll | kXF}},
     Probe::Left,
     52,
     55,
     12,
     {.primary = 0x1E}},
    // Upward probes.
    {"ceiling above", {{32, 0, kFull | kSolidAll}}, Probe::Up, 36, 20, 4, {.primary = 0xFF}},
    {"ceiling slope above",
     {{32, 0, kCeilSlope | kSolidAll}},
     Probe::Up,
     47,
     20,
     5,
     {.primary = 0xA0}},
    {"flipped half block above",
     {{32, 0, kHalf | kSolidAll | kYF}},
     Probe::Up,
     36,
     10,
     2,
     {.primary = 0x80}},
    {"top-solid block above", {{32, 0, kFull | kSolidTop}}, Probe::Up, 36, 20, 20},
    // An empty layout cell stands for chunk 1's first word (0 in the game's data).
    {"empty cells read chunk 1's first word",
     {},
     Probe::Down,
     300,
     300,
     -29,
     {.chunk1 = kFull | kSolidAll}},
    // The first zone's blocks past its index entries collide as full squares.
    {"zone 0 block 417, floor",
     {{32, 48, 417 | kSolidAll}},
     Probe::Down,
     36,
     45,
     2,
     {.primary = 0xFF, .zone0 = true}},
    {"zone 0 block 422, wall",
     {{32, 48, 422 | kSolidAll}},
     Probe::Right,
     20,
     56,
     11,
     {.zone0 = true}},
    {"zone 0 block 418, ceiling",
     {{32, 0, 418 | kSolidAll}},
     Probe::Up,
     36,
     20,
     4,
     {.zone0 = true}},
    {"zone 0 block 421 top-solid, wall",
     {{32, 48, 421 | kSolidTop}},
     Probe::Left,
     52,
     56,
     20,
     {.zone0 = true}},

    // Composite probes: an object with radii 9 and 19.
    {"floor distance",
     {{32, 48, kFull | kSolidAll}},
     Probe::FloorDistance,
     36,
     26,
     2,
     {.primary = 0xFF}},
    {"floor pair: the nearer foot",
     {{48, 48, kSlopeLow | kSolidAll}, {16, 48, kHalf | kSolidAll}},
     Probe::FloorPair,
     40,
     26,
     10,
     {.angle = 0, .far = 17, .primary = 0xF0, .secondary = 0}},
    {"floor pair: a tie goes to the second foot",
     {{32, 48, kSlopeLow | kSolidAll}, {16, 48, kHalf | kSolidAll}},
     Probe::FloorPair,
     38,
     26,
     10,
     {.angle = 0, .far = 10}},
    {"floor pair: the first foot finds no shape",
     {{16, 48, kHalf | kSolidAll}},
     Probe::FloorPair,
     38,
     26,
     10,
     {.angle = 0, .far = 18, .primary = kMarkA, .secondary = 0}},
    {"floor pair: nothing under either foot",
     {},
     Probe::FloorPair,
     38,
     26,
     18,
     {.angle = 0, .far = 18, .primary = 3, .secondary = 3, .start_angles = 3}},
    {"ceiling pair",
     {{48, 0, kFull | kSolidAll}, {16, 0, kCeilSlope | kSolidAll}},
     Probe::CeilingPair,
     40,
     40,
     5,
     {.angle = 0x80, .far = 6, .primary = 0xFF, .secondary = 0xA0}},
    {"right wall", {{32, 48, kFull | kSolidAll}}, Probe::WallRight, 10, 56, 11, {.angle = 0xC0}},
    {"left wall", {{32, 48, kFull | kSolidAll}}, Probe::WallLeft, 62, 56, 4, {.angle = 0x40}},
    {"left wall, even angle kept",
     {{32, 48, kSteepRamp | kSolidAll | kXF}},
     Probe::WallLeft,
     62,
     55,
     12,
     {.angle = 0x1E}},
    {"probe direction left: radii swapped",
     {{32, 32, kSteepRamp | kSolidAll | kXF}, {32, 48, kFull | kSolidAll}},
     Probe::Direction,
     71,
     48,
     4,
     {.angle = 0x40, .far = 12, .primary = 0x1E, .secondary = 0xFF, .direction = 0x40}},
    {"probe direction up (jump headroom)",
     {{48, 0, kFull | kSolidAll}, {16, 0, kCeilSlope | kSolidAll}},
     Probe::Direction,
     40,
     40,
     5,
     {.angle = 0x80, .far = 6, .direction = 0x80}},
    {"probe direction down",
     {{48, 48, kSlopeLow | kSolidAll}, {16, 48, kHalf | kSolidAll}},
     Probe::Direction,
     40,
     26,
     10,
     {.angle = 0, .far = 17, .direction = 0x10}},
    {"probe direction right",
     {{64, 48, kFull | kSolidAll}},
     Probe::Direction,
     40,
     48,
     4,
     {.angle = 0xC0, .far = 20, .direction = 0xC0}},
    {"probe direction: nothing found, odd direction snapped",
     {},
     Probe::Direction,
     71,
     48,
     20,
     {.angle = 0x40, .primary = 0x41, .secondary = 0x41, .direction = 0x41}},
    {"probe direction: nothing found, even direction kept",
     {},
     Probe::Direction,
     71,
     48,
     20,
     {.angle = 0x3E, .direction = 0x3E}},
    {"ahead, cardinal left: 8 px lower",
     {{32, 48, kFull | kSolidAll}},
     Probe::Ahead,
     62,
     44,
     4,
     {.angle = 0x40, .primary = 0xFF, .secondary = 0x40, .direction = 0x40}},
    {"ahead, off-cardinal left: level",
     {{32, 48, kFull | kSolidAll}},
     Probe::Ahead,
     62,
     44,
     20,
     {.angle = 0x48, .primary = 0x48, .direction = 0x48}},
    {"ahead from next frame's position",
     {{32, 48, kFull | kSolidAll}},
     Probe::Ahead,
     62,
     44,
     6,
     {.angle = 0x40, .direction = 0x40, .x_vel = 0x180, .x_sub = 0x8000}},
    {"ahead down",
     {{32, 48, kFull | kSolidAll}},
     Probe::Ahead,
     36,
     35,
     2,
     {.angle = 0, .direction = 0}},
    {"ahead down ignores top-solid blocks",
     {{32, 48, kFull | kSolidTop}},
     Probe::Ahead,
     36,
     35,
     18,
     {.angle = 0x20, .direction = 0x20}},
    {"ahead right",
     {{32, 48, kFull | kSolidAll}},
     Probe::Ahead,
     10,
     48,
     11,
     {.angle = 0xC0, .direction = 0xBE}},
    {"ahead up",
     {{32, 0, kFull | kSolidAll}},
     Probe::Ahead,
     36,
     30,
     4,
     {.angle = 0x80, .direction = 0xA0}},
};

TEST(Terrain, ProbeCases) {
    for (const ProbeCase& c : kProbeCases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Has to come after Reset, which installs the fixture's own index.
        if (c.more.zone0) CollisionIndex = CollisionIndexTable[0];
        for (const Placed& b : c.blocks)
            PutBlock(b.x, b.y, b.word);
        // Placed blocks use chunks from 2 up, so this does not overwrite them. It sets what the
        // empty cells around them read: with a full solid word there, even a case without blocks
        // finds ground.
        PutChunkWord(1, 0, 0, c.more.chunk1);
        PrimaryAngle = c.more.start_angles ? c.more.start_angles : kMarkA;
        SecondaryAngle = c.more.start_angles ? c.more.start_angles : kMarkB;

        ObjectSlot slot{};
        // Unequal radii make it visible when a sideways probe fails to swap them.
        slot.x_radius = 9;
        slot.y_radius = 19;
        slot.set_x_pos(c.x);
        slot.set_y_pos(c.y);
        slot.set_x_sub(c.more.x_sub);
        slot.x_vel = c.more.x_vel;

        // No case yields -999, so a value still standing after the call means the probe did not
        // write that output.
        int16_t far = -999, near = -999;
        uint8_t angle = 0x77;
        int distance = 0;
        switch (c.probe) {
        case Probe::Down:
            // With a full block at y 48, a point at y 45 gives 47 - 45 = 2. The window is the
            // point's block and one neighbour, which bounds the results: 31 from the top row of
            // two empty blocks, -32 from the bottom row of two full ones.
            distance = Terrain_ProbeVertical(&slot, c.x, c.y, kSolidTop, 0, 16, &PrimaryAngle);
            break;
        case Probe::Up:
            // XOR 15 mirrors the point within its block, so that looking up becomes the same sum
            // as looking down. For y 20 under a block that ends at 15, 20 becomes 27 and 31 - 27 =
            // 4, the free pixels from 20 to 16. The flip bit mirrors the shapes to match, and the
            // step of -16 goes to the block above.
            distance = Terrain_ProbeVertical(&slot, c.x, int16_t(c.y ^ 15), kSolidSides, kYF, -16,
                                             &PrimaryAngle);
            break;
        case Probe::Right:
            // The sides mask makes a top-solid block invisible here: from x 20 a full block at 32
            // gives 11, but a top-solid one gives 47 - 20 = 27.
            distance = Terrain_ProbeHorizontal(&slot, c.x, c.y, kSolidSides, 0, 16, &PrimaryAngle);
            break;
        case Probe::Left:
            // The same mirroring along x: 52 becomes 59 and 63 - 59 = 4, the distance to the
            // block's right edge at 47.
            distance = Terrain_ProbeHorizontal(&slot, int16_t(c.x ^ 15), c.y, kSolidSides, kXF, -16,
                                               &PrimaryAngle);
            break;
        // The foot is y_radius below the position: 26 + 19 = 45, and a block at 48 leaves 2.
        case Probe::FloorDistance: distance = Obj_FloorDistance(&slot, c.x); break;
        // The feet are at x + 9 and then x - 9. For an object at (40, 26), the first, at x 49,
        // meets a slope column of height 1 and gets 17; the second, at x 31, meets a half block
        // and gets 10. The smaller is returned with its angle, while PrimaryAngle and
        // SecondaryAngle keep the result of the first and second foot.
        case Probe::FloorPair: distance = Terrain_FloorPair(&slot, &far, &near, &angle); break;
        // The heads are at y 40 - 19 = 21. The full block gives 5 and the slope's 15 px column
        // gives 6, so the full block wins; its odd angle 0xFF is reported as the ceiling's 0x80.
        case Probe::CeilingPair: distance = Terrain_CeilingPair(&slot, &far, &near, &angle); break;
        // The wall probes reach 10 px out from the given point, not x_radius: 62 - 10 = 52, which
        // is 4 from the block's edge. An odd angle becomes 0x40 here and 0xC0 on the right, while
        // an even one such as 0x1E is kept.
        case Probe::WallLeft: distance = Terrain_WallLeft(&slot, c.x, c.y, &angle); break;
        case Probe::WallRight: distance = Terrain_WallRight(&slot, c.x, c.y, &angle); break;
        case Probe::Direction:
            // Sideways, y_radius is the reach and x_radius the spread: from (71, 48) going left,
            // the points are x 52 at y 39 and y 57. The shared angles start out as the direction,
            // so with nothing found 0x41 is snapped to 0x40 and 0x3E comes back as it is.
            distance = Terrain_ProbeDirection(&slot, c.more.direction, &far, &near, &angle);
            break;
        // Probes from where the object will be after its velocity is added. At x 62 with x_sub
        // 0x8000 and x_vel 0x180, that is 62 + 0.5 + 1.5 = 64, and 10 px to the left is 54, so the
        // distance is 6 instead of 4. For exactly 0x40 the point is also 8 px lower, which takes y
        // 44 into the block at 48.
        case Probe::Ahead: distance = Terrain_ProbeAhead(&slot, c.more.direction, &angle); break;
        }
        EXPECT_EQ(distance, c.distance);
        // Unchecked fields of a case are skipped.
        auto check = [](int got, int want, const char* what) {
            if (want == kAny) return;
            EXPECT_EQ(got, want) << what;
        };
        // The near output must equal the returned distance. Calls that have no such output leave
        // it at -999, and the comparison is then skipped.
        check(near == -999 ? kAny : near, near == -999 ? kAny : c.distance, "near");
        // The four basic probes write to PrimaryAngle and leave this at 0x77, so their cases set
        // only the primary expectation.
        check(angle, c.more.angle, "angle");
        check(far, c.more.far, "far");
        check(PrimaryAngle, c.more.primary, "PrimaryAngle");
        check(SecondaryAngle, c.more.secondary, "SecondaryAngle");
    }
}

// Every output of the composite probes may be absent.
TEST(Terrain, CompositeProbesWithoutOutputs) {
    Reset();
    PutBlock(32, 48, kFull | kSolidAll);
    ObjectSlot slot{};
    slot.x_radius = 9;
    slot.y_radius = 19;
    slot.set_x_pos(36);
    slot.set_y_pos(26);
    // The feet are at x 45, over the block, and x 27, beside it. The nearer result, 2, is returned
    // even though there is nowhere to store the other distance or the angle.
    EXPECT_EQ(Terrain_FloorPair(&slot, nullptr, nullptr, nullptr), 2);
    // Direction 0 is down, so this is the same pair of feet and the same answer.
    EXPECT_EQ(Terrain_ProbeDirection(&slot, 0, nullptr, nullptr, nullptr), 2);
    EXPECT_EQ(Terrain_ProbeVertical(&slot, 36, 45, kSolidTop, 0, 16, nullptr), 2);
    // The point comes from the arguments and not from the slot's position: 10 + 10 = 20, and 31 -
    // 20 = 11.
    EXPECT_EQ(Terrain_WallRight(&slot, 10, 56, nullptr), 11);
}

} // namespace
