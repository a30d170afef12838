// The fish: it leaps from its home position at -0x700 under a gravity of 0x18 a frame,
// 265 px high, and starts the next leap at once on the frame it falls below home: a leap
// every 151 frames. Anim 1 (fast snapping) only while 192 px or more above home.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/objects/object.h"
#include "game/objects/object_kinds.h"

#include "support/object_fixture.h"

namespace {

constexpr int16_t kHome = 300;

TEST(Fish, LeapFrameByFrame) {
    ObjectFixture f;
    ObjectSlot* fish = f.Create(kObjIdFish, 100, kHome);
    const FieldTable rows = f.Run(302, fish, {Field::kYPos, Field::kYVel, Field::kAnim});
    ExpectFrames(rows, {
                           {1, {kHome - 7, -0x700 + 0x18, 0}},
                           {2, {kHome - 14, -0x700 + 2 * 0x18, 0}},
                           {75, {kHome - 265, 8, 1}},
                           {76, {kHome - 265, 32, 1}},
                           {122, {kHome - 163, 1136, 2}},
                           {150, {kHome - 3, 1808, 2}},
                           {151, {kHome, -0x700, 0}},
                           {152, {kHome - 7, -0x700 + 0x18, 0}},
                           {302, {kHome, -0x700, 0}},
                       });
}

// Over several leaps: each peaks 265 px above home, is back home on every 151st frame,
// and shows anim 1 on 79 of its 151 frames.
TEST(Fish, EveryLeapIs265PixelsHighAnd151FramesLong) {
    ObjectFixture f;
    ObjectSlot* fish = f.Create(kObjIdFish, 100, kHome);
    constexpr int kLeaps = 4;
    const FieldTable rows = f.Run(151 * kLeaps, fish, {Field::kYPos, Field::kAnim});
    std::vector<int> home_frames;
    for (int leap = 0; leap < kLeaps; ++leap) {
        int top = kHome, snapping = 0;
        for (int i = leap * 151; i < (leap + 1) * 151; ++i) {
            const int y = rows.rows[size_t(i)][0];
            top = std::min(top, y);
            if (rows.rows[size_t(i)][1] == 1) ++snapping;
            if (y == kHome) home_frames.push_back(i + 1);
            EXPECT_LE(y, kHome) << "frame " << i + 1;
        }
        EXPECT_EQ(kHome - top, 265) << "leap " << leap;
        EXPECT_EQ(snapping, 79) << "leap " << leap;
    }
    EXPECT_EQ(home_frames, (std::vector<int>{151, 302, 453, 604}));
    EXPECT_EQ(fish->touch_type, 0x09);
}

} // namespace
