// The sine and arctangent tables against their definitions, and the vector angle.
#include <gtest/gtest.h>

#include <cmath>

#include "game/objects/angle_math.h"

namespace {

// Recomputes each of the first 256 entries as 256 × sin with 256 steps to the circle, then checks
// fixed rows that don't depend on the maths library.
TEST(AngleMathTest, SineTableFollowsItsRuleExceptTwoEntries) {
    const long double pi = std::acos(-1.0L);
    for (int i = 0; i < 256; ++i) {
        // Truncation is toward zero: entry 1 is 6.28 and gives 6, entry 255 is -6.28 and gives -6,
        // not -7.
        int expected = static_cast<int>(std::trunc(256 * std::sin(2 * pi * i / 256)));
        // sin is exactly 0 or 1 at the quarter points; the library rounds near them.
        if (i % 64 == 0) expected = i == 64 ? 256 : i == 192 ? -256 : 0;
        // By the rule both would be -115 (256 × sin is about -115.1); the table holds -117, and
        // the cosine of angle 83 below depends on it.
        if (i == 147 || i == 237) expected = -117;
        EXPECT_EQ(SineTable[i], expected) << "entry " << i;
    }
    // Entries past 255 repeat the start, so a cosine read 64 entries past its angle needs no wrap:
    // angle 255 reads entry 319, which equals entry 63.
    for (int i = 256; i < kSineEntries; ++i)
        EXPECT_EQ(SineTable[i], SineTable[i - 256]) << "entry " << i;

    const struct {
        int i, value;
    } rows[] = {{0, 0},    {1, 6},   {2, 12},     {16, 97},    {32, 181},   {64, 256},
                {96, 181}, {128, 0}, {147, -117}, {192, -256}, {237, -117}, {255, -6}};
    for (const auto& r : rows)
        EXPECT_EQ(SineTable[r.i], r.value) << "entry " << r.i;
}

TEST(AngleMathTest, AtanTableRoundsToTheNearestStep) {
    const long double pi = std::acos(-1.0L);
    for (int i = 0; i < kAtanEntries; ++i) {
        // The index is the smaller side over the larger in 256ths, so it ends at 256 for 45
        // degrees, which is 32 steps. Index 4 gives 0.64 and rounds to 1.
        const long double exact = std::atan(i / 256.0L) * 256 / (2 * pi);
        EXPECT_EQ(AtanTable[i], static_cast<int>(std::lround(exact))) << "entry " << i;
    }
    const struct {
        int i, value;
    } rows[] = {{0, 0}, {4, 1}, {64, 10}, {128, 19}, {250, 32}, {256, 32}};
    for (const auto& r : rows)
        EXPECT_EQ(AtanTable[r.i], r.value) << "entry " << r.i;
}

TEST(AngleMathTest, SinAndSinCosReadTheTable) {
    EXPECT_EQ(Math_Sin(64), 256);
    EXPECT_EQ(Math_Sin(147), -117);
    const struct {
        uint8_t angle;
        int16_t sine, cosine;
    } cases[] = {{0, 0, 256}, {255, -6, 255}, {64, 256, 0}, {128, 0, -256}, {83, 228, -117}};
    for (const auto& c : cases) {
        // No case expects 1, so an output left unwritten fails.
        int16_t sine = 1, cosine = 1;
        Math_SinCos(c.angle, &sine, &cosine);
        EXPECT_EQ(sine, c.sine) << "angle " << int(c.angle);
        EXPECT_EQ(cosine, c.cosine) << "angle " << int(c.angle);
        // Either pointer may be null. The second call must overwrite the cosine left by the first,
        // which differs from the sine in every case.
        int16_t only = 1;
        Math_SinCos(c.angle, nullptr, &only);
        EXPECT_EQ(only, c.cosine);
        Math_SinCos(c.angle, &only, nullptr);
        EXPECT_EQ(only, c.sine);
    }
}

// The slope 64/256 looks up 10, and the signs and the longer axis place it: 10, 64 - 10 = 54, 128
// - 10 = 118, 128 + 10 = 138, 256 - 10 = 246. A zero vector gives 64, and (32767, -1) wraps from
// 256 to 0.
TEST(AngleMathTest, Atan2OnTheAxesDiagonalsAndBetween) {
    const struct {
        int16_t x, y;
        uint8_t angle;
    } cases[] = {
        {5, 0, 0},      {7, 7, 32},      {0, 5, 64},          {-7, 7, 96},     {-5, 0, 128},
        {-7, -7, 160},  {0, -5, 192},    {7, -7, 224},        {0, 0, 64},      {256, 64, 10},
        {64, 256, 54},  {-256, 64, 118}, {-256, -64, 138},    {256, -64, 246}, {32767, 1, 0},
        {32767, -1, 0}, {1, 32767, 64},  {-32767, 32767, 96},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Math_Atan2(c.x, c.y), c.angle) << "(" << c.x << ", " << c.y << ")";
}

} // namespace
