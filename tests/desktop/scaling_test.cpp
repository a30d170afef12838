// The picture's place in windows of various sizes: the largest whole factor that fits,
// centred, never below 1.
#include <gtest/gtest.h>

#include "platform/desktop/scaling.h"

TEST(Scaling, LargestWholeFactorCentred) {
    struct Case {
        int width, height;
        PictureRect expected;
    };
    const Case cases[] = {
        {398, 224, {1, 0, 0, 398, 224}},        // exactly the picture
        {796, 448, {2, 0, 0, 796, 448}},        // the opening size
        {1193, 671, {2, 198, 111, 796, 448}},   // one pixel short of 3× both ways
        {1194, 672, {3, 0, 0, 1194, 672}},      // exactly 3×
        {1920, 1080, {4, 164, 92, 1592, 896}},  // 1080p
        {3840, 2160, {9, 129, 72, 3582, 2016}}, // 4K
        {2560, 400, {1, 1081, 88, 398, 224}},   // wide and low: the height decides
        {500, 1200, {1, 51, 488, 398, 224}},    // tall and narrow: the width decides
        {797, 449, {2, 0, 0, 796, 448}},        // an odd spare pixel goes right and down
        {300, 200, {1, -49, -12, 398, 224}},    // smaller than the picture: 1×, cut evenly
    };
    for (const Case& c : cases) {
        const PictureRect got = Scale_Fit(c.width, c.height);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(got.factor, c.expected.factor);
        EXPECT_EQ(got.x, c.expected.x);
        EXPECT_EQ(got.y, c.expected.y);
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
    }
}
