// Measuring drawn collision shapes: heights, widths and the angle from the drawing.
#include <gtest/gtest.h>

#include "content/collision_shapes.h"
#include "content/content_error.h"

namespace {

using tools::ShapeMask;

// Draws 16x16 collision shapes from column heights, has them measured, and compares the heights,
// widths and angle that come back. FromHeights fills a positive height up from the bottom edge and
// a negative one down from the top, and Measure hands the mask to Collision_Measure and collects
// its three results. Masks that column heights cannot express are set pixel by pixel, and the last
// test replaces angles through JSON without drawing anything.
ShapeMask FromHeights(const std::array<int, 16>& h) {
    ShapeMask m{};
    for (int c = 0; c < 16; c++)
        for (int y = 0; y < 16; y++)
            m[size_t(y)][size_t(c)] = (h[size_t(c)] > 0 && y >= 16 - h[size_t(c)]) ||
                                      (h[size_t(c)] < 0 && y < -h[size_t(c)]);
    return m;
}

struct Measured {
    std::array<int8_t, 16> heights, widths;
    uint8_t angle;
};

Measured Measure(const ShapeMask& m) {
    Measured r{};
    tools::Collision_Measure(m, "shapes.png", 7, r.heights.data(), r.widths.data(), &r.angle);
    return r;
}

TEST(CollisionShapes, AnglesComeFromTheDrawnSurface) {
    struct Case {
        const char* what;
        std::array<int, 16> heights;
        uint8_t angle;
    };
    // A full turn is 256 steps, so 45 degrees is 32: 0x20 for a floor falling to the right, 0x100
    // - 0x20 = 0xE0 for one rising. A ceiling starts from 0x80, which makes its slope 0x80 + 0x20
    // = 0xA0.
    const Case cases[] = {
        {"empty", {}, 0xFF},
        {"full", {16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16}, 0xFF},
        {"flat half", {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}, 0x00},
        {"45 degrees up", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 0xE0},
        {"45 degrees down", {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 0x20},
        {"flat ceiling", {-4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4}, 0x80},
        {"ceiling slope",
         {0, -1, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13, -15},
         0xA0},
        {"floor and ceiling columns",
         {4, 4, 4, 4, 4, 4, 4, 4, -4, -4, -4, -4, -4, -4, -4, -4},
         0xFF},
        // The drawn two-block slope measures 0xEE; the game wants 0xF0, set by override.
        {"half slope", {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}, 0xEE},
    };
    for (const Case& c : cases) {
        Measured m = Measure(FromHeights(c.heights));
        EXPECT_EQ(m.angle, c.angle) << c.what;
        for (int i = 0; i < 16; i++)
            EXPECT_EQ(m.heights[size_t(i)], c.heights[size_t(i)]) << c.what << " column " << i;
        // 0xFF is the one odd result allowed, so it cannot be mistaken for an angle measured from
        // a slope, which has to come out even, as 0xEE does.
        EXPECT_EQ(m.angle % 2 == 1, m.angle == 0xFF) << c.what;
    }
}

TEST(CollisionShapes, WidthsSeeTheShapeSideways) {
    Measured slope = Measure(FromHeights({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    // Column c hangs 16 - c pixels down, so row r is filled where c < 16 - r. Row 3 gives -13,
    // negative for pixels at the left, while the full row 0 counts as +16.
    Measured ceiling = Measure(
        FromHeights({-16, -15, -14, -13, -12, -11, -10, -9, -8, -7, -6, -5, -4, -3, -2, -1}));
    for (int r = 0; r < 16; r++) {
        EXPECT_EQ(slope.widths[size_t(r)], r + 1) << "row " << r; // right r + 1 pixels
        EXPECT_EQ(ceiling.widths[size_t(r)], r == 0 ? 16 : -(16 - r))
            << "row " << r; // left 16 - r pixels
    }
}

TEST(CollisionShapes, ColumnsTheFormatCannotHoldAreRefused) {
    ShapeMask floating{}, split{};
    for (int y = 5; y < 9; y++)
        floating[size_t(y)][3] = true; // touches neither edge
    split[0][9] = split[15][9] = true; // two runs
    const std::pair<ShapeMask, std::string> cases[] = {{floating, "column 3"}, {split, "column 9"}};
    for (const auto& [mask, column] : cases) {
        try {
            Measure(mask);
            ADD_FAILURE() << column;
        } catch (const tools::ContentError& e) {
            // Searching backwards from position 0 can match only there, so this is a test that the
            // message starts with the file, shape and column.
            EXPECT_EQ(std::string(e.what()).rfind("shapes.png: shape 7 " + column + ":", 0), 0u)
                << e.what();
        }
    }
}

TEST(CollisionShapes, OverridesReplaceAnglesAndRejectBadEntries) {
    tools::CollisionShapes shapes{};
    tools::Collision_OverrideAngles(shapes, R"({"28": "0xF0", "29": 240})", "angles.json");
    EXPECT_EQ(shapes.angles[28], 0xF0);
    EXPECT_EQ(shapes.angles[29], 0xF0);
    for (const char* bad : {R"({"256": 0})", R"({"3": 300})", R"({"x": 1})", "[1]"})
        EXPECT_THROW(tools::Collision_OverrideAngles(shapes, bad, "angles.json"),
                     tools::ContentError)
            << bad;
}

} // namespace
