// The player's animation call by call: speed-set rates, the angle's choice among the
// four posed sets, the flips on a ceiling, the fixed-duration scripts, and the
// pattern copies that follow the frame.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/data/player_data.h"
#include "player_fixture.h"

namespace {

using namespace player_test;

ObjectSlot Animated(uint8_t anim, int16_t speed, uint8_t angle, bool facing_left) {
    PowerOn();
    ObjectSlot s{};
    s.anim = anim;
    s.prev_anim = 0xFF; // not started
    s.ground_vel = speed;
    s.angle = angle;
    s.status = facing_left ? kStatusFacingLeft : 0;
    return s;
}

// The frame after each of n calls.
std::vector<int> Animate(ObjectSlot& s, int n) {
    std::vector<int> frames;
    for (int i = 0; i < n; ++i) {
        Player_Animate(&s);
        frames.push_back(s.frame);
    }
    return frames;
}

std::vector<int> Each(std::initializer_list<int> frames, int times) {
    std::vector<int> out;
    for (int f : frames)
        for (int i = 0; i < times; ++i)
            out.push_back(f);
    return out;
}

struct RateCase {
    const char* name;
    uint8_t anim;
    int16_t speed;
    uint32_t status;
    std::vector<int> frames;
};

class PlayerAnimRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(PlayerAnimRate, FollowsTheSpeed) {
    const RateCase& c = GetParam();
    ObjectSlot s = Animated(c.anim, c.speed, 0, false);
    s.status |= c.status;
    EXPECT_EQ(Animate(s, int(c.frames.size())), c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerAnimRate,
    ::testing::Values(
        // (0x800 - speed) >> 8 extra frames per step: 5 at 0x300, 2 at 0x600.
        RateCase{"WalkAt0x300", kPlayerAnimWalk, 0x300, 0, Each({8, 9, 10, 11, 6, 7, 8}, 6)},
        RateCase{"WalkBackwardsAt0x300", kPlayerAnimWalk, -0x300, 0, Each({8, 9, 10, 11, 6, 7}, 6)},
        RateCase{"RunAt0x600", kPlayerAnimWalk, 0x600, 0, Each({30, 31, 32, 33, 30}, 3)},
        RateCase{"RunAt0x800", kPlayerAnimRun, 0x800, 0, {30, 31, 32, 33, 30, 31}},
        RateCase{"RunAt0xA00", kPlayerAnimWalk, 0xA00, 0, {30, 31, 32, 33, 30, 31}},
        // (0x400 - speed) >> 8 for the ball.
        RateCase{"RollAt0x200", kPlayerAnimRoll, 0x200, 0, Each({46, 47, 48, 49, 50, 46}, 3)},
        RateCase{"FastRollAt0x600", kPlayerAnimRoll, 0x600, 0, {46, 47, 50, 48, 49, 50, 46}},
        // (0x800 - speed) >> 6 for pushing, also when walking into something.
        RateCase{"PushAt0x700", kPlayerAnimPush, 0x700, 0, Each({69, 70, 71, 72, 69}, 5)},
        RateCase{"WalkingWhilePushing", kPlayerAnimWalk, 0x780, kStatusPushing,
                 Each({69, 70, 71}, 3)}),
    [](const auto& info) { return std::string(info.param.name); });

struct SetCase {
    const char* name;
    uint8_t angle;
    bool facing_left;
    int16_t speed;
    int first_frame;
    uint32_t flips;
};

class PlayerAnimSet : public ::testing::TestWithParam<SetCase> {};

// The walking and running sets by the surface angle as the player faces it: set 1 at
// the slopes rising ahead (0xE0 facing right), set 2 on walls, set 3 past them; from
// there on round to the slopes falling ahead the sets are drawn mirrored both ways.
TEST_P(PlayerAnimSet, ChosenByTheAngle) {
    const SetCase& c = GetParam();
    ObjectSlot s = Animated(kPlayerAnimWalk, c.speed, c.angle, c.facing_left);
    Player_Animate(&s);
    EXPECT_EQ(s.frame, c.first_frame);
    EXPECT_EQ(s.render & (kRenderXFlip | kRenderYFlip), c.flips);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerAnimSet,
    ::testing::Values(SetCase{"FlatRight", 0x00, false, 0x300, 8, 0},
                      SetCase{"FlatLeft", 0x00, true, 0x300, 8, kRenderXFlip},
                      SetCase{"UphillRight", 0xE0, false, 0x300, 14, 0},
                      SetCase{"UphillLeft", 0x20, true, 0x300, 14, kRenderXFlip},
                      // Downhill is set 3 turned half a turn: mirrored both ways.
                      SetCase{"DownhillRight", 0x20, false, 0x300, 26, kRenderXFlip | kRenderYFlip},
                      SetCase{"RightWall", 0xC0, false, 0x300, 20, 0},
                      SetCase{"PastTheWall", 0xA0, false, 0x300, 26, 0},
                      SetCase{"CeilingRight", 0x80, false, 0x300, 8, kRenderXFlip | kRenderYFlip},
                      SetCase{"CeilingLeft", 0x80, true, 0x300, 8, kRenderYFlip},
                      SetCase{"RunUphillRight", 0xE0, false, 0x600, 34, 0},
                      SetCase{"RunRightWall", 0xC0, false, 0x600, 38, 0},
                      SetCase{"RunPastTheWall", 0xA0, false, 0x600, 42, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The walk has six steps, the run four, the roll five, the fast roll six and the push
// four: changing speed (or starting to push) mid-cycle starts the other script over
// rather than reading past its end.
TEST(PlayerAnimScript, ChangingToAShorterScriptStartsItOver) {
    struct Case {
        const char* name;
        uint8_t anim;
        int16_t slow, fast; // the speed for the first steps, then the next one
        uint32_t status;    // set for the last step
        int first;          // the frame the other script starts with
    };
    const Case cases[] = {
        {"WalkToRun", kPlayerAnimWalk, 0x500, 0x600, 0, 30},
        {"FastRollToRoll", kPlayerAnimRoll, 0x600, 0x300, 0, 46},
        {"WalkToPush", kPlayerAnimWalk, 0x500, 0x500, kStatusPushing, 69},
    };
    for (const Case& c : cases) {
        ObjectSlot s = Animated(c.anim, c.slow, 0, false);
        // Step to the sixth step (the end of the walk's and the fast roll's steps).
        while (s.anim_frame < 6) {
            s.frame_time = 0;
            Player_Animate(&s);
        }
        s.ground_vel = c.fast;
        s.status |= c.status;
        s.frame_time = 0;
        Player_Animate(&s);
        EXPECT_EQ(s.frame, c.first) << c.name;
        EXPECT_EQ(s.anim_frame, 1) << c.name;
    }
}

TEST(PlayerAnimScript, StandWaitsThenLoopsItsLastTwoFrames) {
    ObjectSlot s = Animated(kPlayerAnimStand, 0, 0, true);
    const std::vector<int> frames = Animate(s, 24 * 20);
    std::vector<int> steps;
    for (size_t i = 0; i < frames.size(); i += 24)
        steps.push_back(frames[i]);
    const std::vector<int> expected = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2, 2, 2, 3, 4, 3, 4};
    EXPECT_EQ(steps, expected);
    for (size_t i = 0; i < frames.size(); ++i)
        ASSERT_EQ(frames[i], steps[i / 24]) << i;
    EXPECT_EQ(s.render & kRenderXFlip, kRenderXFlip); // fixed scripts mirror by facing
}

TEST(PlayerAnimScript, SpringShowsItsFrameThenWalks) {
    ObjectSlot s = Animated(kPlayerAnimSpring, 0x300, 0, false);
    const std::vector<int> frames = Animate(s, 48);
    EXPECT_EQ(frames, std::vector<int>(48, 64));
    EXPECT_EQ(s.anim, kPlayerAnimSpring);
    Player_Animate(&s);
    EXPECT_EQ(s.anim, kPlayerAnimWalk); // switched; the frame stays
    EXPECT_EQ(s.frame, 64);
    Player_Animate(&s);
    EXPECT_EQ(s.frame, 8);
}

TEST(PlayerAnimScript, FixedScriptsShowTheirFrames) {
    struct Case {
        uint8_t anim;
        int duration;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {kPlayerAnimBalance, 32, {58, 59, 58}}, {kPlayerAnimLookUp, 64, {5, 5}},
        {kPlayerAnimDuck, 64, {57, 57}},        {kPlayerAnimSkid, 8, {55, 56, 55}},
        {kPlayerAnimDeath, 4, {77, 77}},        {kPlayerAnimHurt, 4, {85, 85}}};
    for (const Case& c : cases) {
        ObjectSlot s = Animated(c.anim, 0, 0, false);
        std::vector<int> expected;
        for (int f : c.frames)
            for (int i = 0; i < c.duration; ++i)
                expected.push_back(f);
        EXPECT_EQ(Animate(s, int(expected.size())), expected) << int(c.anim);
    }
}

// The patterns a frame's cue names, in order.
std::vector<uint8_t> CuedPatterns(uint8_t frame) {
    const uint8_t* cue =
        PlayerArtCues + (PlayerArtCues[2 * frame] << 8 | PlayerArtCues[2 * frame + 1]);
    std::vector<uint8_t> bytes;
    for (int i = 0; i < cue[0]; ++i) {
        const int w = cue[1 + 2 * i] << 8 | cue[2 + 2 * i];
        const uint8_t* first = PlayerArt + (w & 0x7FF) * 32;
        bytes.insert(bytes.end(), first, first + ((w >> 12) + 1) * 32);
    }
    return bytes;
}

TEST(PlayerPatterns, EveryFrameFitsTheBuffer) {
    for (int f = 0; f < 88; ++f) {
        EXPECT_LE(CuedPatterns(uint8_t(f)).size(), sizeof PlayerArtBuffer) << f;
    }
}

TEST(PlayerPatterns, CopiedOnlyWhenTheFrameChanges) {
    PowerOn();
    ObjectSlot s{};
    std::memset(PlayerArtBuffer, 0xEE, sizeof PlayerArtBuffer);
    for (uint8_t f : {uint8_t(8), uint8_t(1), uint8_t(30)}) {
        s.frame = f;
        PlayerArtPending = 0;
        Player_LoadFrameArt(&s);
        const std::vector<uint8_t> want = CuedPatterns(f);
        ASSERT_FALSE(want.empty()) << int(f);
        EXPECT_EQ(PlayerArtPending, 1);
        EXPECT_EQ(PlayerLastArtFrame, f);
        EXPECT_EQ(std::memcmp(PlayerArtBuffer, want.data(), want.size()), 0) << int(f);
        // The same frame again copies nothing.
        PlayerArtPending = 0;
        std::memset(PlayerArtBuffer, 0xEE, sizeof PlayerArtBuffer);
        Player_LoadFrameArt(&s);
        EXPECT_EQ(PlayerArtPending, 0);
        EXPECT_EQ(PlayerArtBuffer[0], 0xEE);
    }
}

TEST(PlayerPatterns, AnEmptyFrameLeavesTheBufferAlone) {
    int empty = -1;
    for (int f = 0; f < 88 && empty < 0; ++f) {
        if (CuedPatterns(uint8_t(f)).empty()) empty = f;
    }
    ASSERT_GE(empty, 0) << "the hero has no frame without pieces";
    PowerOn();
    ObjectSlot s{};
    s.frame = 8;
    Player_LoadFrameArt(&s);
    PlayerArtPending = 0;
    std::memset(PlayerArtBuffer, 0xEE, sizeof PlayerArtBuffer);
    s.frame = uint8_t(empty);
    Player_LoadFrameArt(&s);
    EXPECT_EQ(PlayerArtPending, 0);
    EXPECT_EQ(PlayerArtBuffer[0], 0xEE);
    EXPECT_EQ(PlayerLastArtFrame, empty);
}

// Running through the control state, patterns are copied on the frames where the
// shown frame changes and on no others.
TEST(PlayerPatterns, WalkingUploadsOncePerFrameChange) {
    std::vector<std::string> rows(10, std::string(64, '.'));
    rows[8] = rows[9] = std::string(64, '#');
    BuildTerrain(rows);
    ObjectSlot& p = StartPlayer(100, StandingY(128));
    Frame(0);
    int uploads = 0, changes = 0;
    uint8_t last = p.frame;
    for (int i = 0; i < 120; ++i) {
        PlayerArtPending = 0;
        Frame(kPadRight);
        uploads += PlayerArtPending;
        changes += p.frame != last;
        last = p.frame;
    }
    EXPECT_EQ(uploads, changes);
    EXPECT_GT(changes, 10);
}

} // namespace
