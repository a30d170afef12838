// The beetle: it lands and crawls at once the way it was placed, a pixel a frame, pauses
// 60 frames where the ground ends and turns back; every 16 frames of crawling it leaves a
// smoke puff that is shown for 23 frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/object.h"
#include "game/objects/object_kinds.h"

#include "support/object_fixture.h"

namespace {

// A ledge from x 32 to 159.
const char* const kLedge = R"(
............
............
............
............
..########..)";

// Placed unflipped, it crawls left (its picture faces left) from x 100; its feet (y + 14)
// step off the ledge at x 31, where it pauses 60 frames, then crawls right until x 160.
TEST(Beetle, CrawlsToTheEdgesPausesAndTurns) {
    ObjectFixture f;
    ASSERT_TRUE(f.LoadText(kLedge));
    ObjectSlot* beetle = f.Create(kObjIdBeetle, 100, 50);
    const FieldTable rows = f.Run(260, beetle,
                                  {Field::kRoutine, Field::kRoutine2, Field::kAnim, Field::kXVel,
                                   Field::kXPos, Field::kYPos, Field::kStatus});
    ExpectFrames(rows, {
                           {1, {2, 2, 1, -0x100, 100, 49, 0}},
                           {2, {2, 2, 1, -0x100, 99, 49, 0}},
                           {69, {2, 2, 1, -0x100, 32, 49, 0}},
                           {70, {2, 0, 0, 0, 31, 49, 0}},
                           {129, {2, 0, 0, 0, 31, 49, 0}},
                           {130, {2, 2, 1, 0x100, 31, 49, 1}},
                           {131, {2, 2, 1, 0x100, 32, 49, 1}},
                           {258, {2, 2, 1, 0x100, 159, 49, 1}},
                           {259, {2, 0, 0, 0, 160, 49, 1}},
                       });
}

// A puff comes on the first crawling frame and every 16 crawling frames after it; the
// count runs on over the pause (no puff on the frame that stops).
TEST(Beetle, SmokeEvery16FramesOfCrawling) {
    ObjectFixture f;
    ASSERT_TRUE(f.LoadText(kLedge));
    ObjectSlot* beetle = f.Create(kObjIdBeetle, 100, 50);
    std::vector<int> puffs;
    int frame = 0;
    f.after_objects = [&] {
        ++frame;
        for (int i = 33; i < kObjectSlotCount; ++i) {
            const ObjectSlot& s = ObjectTable[i];
            // A puff on its first frame: its script has just started.
            if (s.id == kObjIdBeetle && s.routine == 4 && s.anim_frame == 1 && s.frame_time == 1)
                puffs.push_back(frame);
        }
    };
    f.Run(180, beetle, {});
    EXPECT_EQ(puffs, (std::vector<int>{2, 18, 34, 50, 66, 143, 159, 175}));
}

// A puff starts where the beetle is, runs its script of eleven two-frame steps (frame 6
// has no pieces) and is cleared on its 24th run.
TEST(Beetle, SmokePuffShowsItsScriptOnceThenGoes) {
    ObjectFixture f;
    ASSERT_TRUE(f.LoadText(kLedge));
    ObjectSlot* beetle = f.Create(kObjIdBeetle, 100, 50);
    const ObjectSlot* puff = &ObjectTable[33];
    const FieldTable rows =
        f.Run(34, puff, {Field::kId, Field::kRoutine, Field::kFrame, Field::kXPos, Field::kYPos});
    ExpectFrames(rows, {
                           {1, {0, 0, 0, 0, 0}},
                           {2, {kObjIdBeetle, 4, 3, 99, 49}},
                           {4, {kObjIdBeetle, 4, 6, 99, 49}},
                           {10, {kObjIdBeetle, 4, 4, 99, 49}},
                           {22, {kObjIdBeetle, 4, 5, 99, 49}},
                           {24, {kObjIdBeetle, 6, 5, 99, 49}},
                           {25, {0, 0, 0, 0, 0}},
                           {34, {kObjIdBeetle, 4, 3, 67, 49}},
                       });
    EXPECT_EQ(beetle->id, kObjIdBeetle);
}

// Where the ground goes on, the beetle crawls until it is unloaded: placed facing right
// at x 500 with the camera at 0, it is unloaded on reaching x 768, the column that lies
// 896 px right of the camera's rounded column minus 128.
TEST(Beetle, CrawlsOnUntilUnloadedWhereTheGroundGoesOn) {
    ObjectFixture f;
    const std::string air(64, '.');
    ASSERT_TRUE(
        f.LoadText(air + "\n" + air + "\n" + air + "\n" + air + "\n" + std::string(64, '#')));
    ObjectSlot* beetle = f.Create(kObjIdBeetle, 500, 50, 0, kRenderXFlip);
    const FieldTable rows = f.Run(269, beetle, {Field::kId, Field::kRoutine2, Field::kXPos});
    ExpectFrames(rows, {{268, {kObjIdBeetle, 2, 767}}, {269, {0, 0, 0}}});
}

} // namespace
