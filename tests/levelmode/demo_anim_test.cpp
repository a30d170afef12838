// Demo playback against the streams themselves, the first zone's animated patterns and
// the shared ring counters.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "assets/data/anim_art.h"
#include "assets/data/demo_streams.h"
#include "game/level/art_anim.h"
#include "game/level/demo.h"
#include "game/level/sync_anim.h"
#include "platform/game_main.h"
#include "platform/input.h"
#include "vdp/vdp.h"

#include "support/power_on.h"

namespace {

// The pad byte of every frame of a stream written out entry by entry: the first
// entry lasts its duration byte (0 = 256), every later one its byte + 1.
std::vector<uint8_t> Expand(const uint8_t* stream, int entries) {
    std::vector<uint8_t> frames;
    for (int e = 0; e < entries; ++e) {
        const int d = stream[2 * e + 1];
        const int length = e == 0 ? (d == 0 ? 256 : d) : d + 1;
        frames.insert(frames.end(), length, stream[2 * e]);
    }
    return frames;
}

struct StreamCase {
    uint16_t zone_act;
    const uint8_t* stream;
    int entries;
};
const StreamCase kStreams[] = {
    {0x0000, DemoStreamA, 64},  {0x0100, DemoStreamA, 64}, {0x0200, DemoStreamB, 152},
    {0x0300, DemoStreamB, 152}, {0x0400, DemoStreamC, 64}, {0x0500, DemoStreamC, 64},
};

TEST(Demo, PlaysEachZonesStreamFrameByFrame) {
    PowerOn();
    for (const StreamCase& c : kStreams) {
        SCOPED_TRACE(testing::Message() << "ZoneAct " << std::hex << c.zone_act);
        EXPECT_EQ(DemoTable[c.zone_act >> 8], c.stream);
        const std::vector<uint8_t> want = Expand(c.stream, c.entries);
        // More than the demo's 1,800 + 60 frames before the (0, 0) tail.
        ASSERT_GT(want.size(), 2000u);
        ZoneAct = c.zone_act;
        DemoMode = 1;
        GameMode = 2;
        Demo_Start();
        for (size_t f = 0; f < 2000; ++f) {
            PadHeld = PadPressed = 0; // what the frame routine read: nothing
            Demo_Step();
            ASSERT_EQ(PadHeld, want[f]) << "frame " << f + 1;
            ASSERT_EQ(PadPressed, want[f]) << "frame " << f + 1; // held also counts as pressed
            ASSERT_EQ(want[f] & kPadStart, 0);
        }
        EXPECT_EQ(GameMode, 2);
    }
}

TEST(Demo, StreamsEndInEmptyTailsWithoutStart) {
    PowerOn();
    for (const StreamCase& c : kStreams) {
        const uint8_t* tail = c.stream + 2 * (c.entries - 1);
        EXPECT_EQ(tail[0], 0);
        EXPECT_EQ(tail[1], 0);
        for (int e = 0; e < c.entries; ++e)
            EXPECT_EQ(c.stream[2 * e] & kPadStart, 0) << "entry " << e;
    }
}

TEST(Demo, StreamAOpensWithAPauseThenRunsRight) {
    PowerOn();
    EXPECT_EQ(DemoStreamA[0], 0x00);
    EXPECT_EQ(DemoStreamA[1], 0x4A);
    EXPECT_EQ(DemoStreamA[2], 0x08);
    EXPECT_EQ(DemoStreamA[3], 0x61);
    const std::vector<uint8_t> frames = Expand(DemoStreamA, 64);
    EXPECT_EQ(std::vector<uint8_t>(frames.begin(), frames.begin() + 74),
              std::vector<uint8_t>(74, 0));
    EXPECT_EQ(std::vector<uint8_t>(frames.begin() + 74, frames.begin() + 74 + 98),
              std::vector<uint8_t>(98, kPadRight));
}

TEST(Demo, StartHeldLeavesForTheTitle) {
    PowerOn();
    ZoneAct = 0x0200;
    DemoMode = 1;
    GameMode = 2;
    Demo_Start();
    PadHeld = kPadStart | kPadA;
    Demo_Step();
    EXPECT_EQ(GameMode, 1);
    EXPECT_EQ(PadHeld, DemoStreamB[0]); // the recorded byte replaces the real pad
}

TEST(Demo, InPlayThePadIsLeftAlone) {
    PowerOn();
    ZoneAct = 0x0000;
    DemoMode = 0;
    GameMode = 3;
    Demo_Start();
    const uint16_t position = DemoPosition;
    const uint8_t duration = DemoDuration;
    for (int f = 0; f < 300; ++f) {
        PadHeld = kPadStart | kPadLeft;
        PadPressed = kPadLeft;
        Demo_Step();
        ASSERT_EQ(PadHeld, kPadStart | kPadLeft);
        ASSERT_EQ(PadPressed, kPadLeft);
    }
    EXPECT_EQ(DemoPosition, position);
    EXPECT_EQ(DemoDuration, duration);
    EXPECT_EQ(GameMode, 3);
}

// Which frame of a group each VRAM destination shows, or -1 for none of them.
int ShownFrame(const uint8_t* frames, int count, uint32_t bytes, uint32_t vram) {
    for (int f = 0; f < count; ++f)
        if (std::memcmp(Vdp.vram + vram, frames + f * bytes, bytes) == 0) return f;
    return -1;
}

TEST(ArtAnim, GroupsChangeOnTheirOwnTimers) {
    PowerOn();
    struct Group {
        const uint8_t* frames;
        int count;
        uint32_t bytes, vram;
        std::vector<std::pair<int, int>> changes; // (call, frame shown from it)
    };
    Group groups[3] = {
        {ArtAnimFramesA, anim_art::kFramesA, 256, anim_art::kVramA, {}},
        {ArtAnimFramesB, anim_art::kFramesB, 512, anim_art::kVramB, {}},
        {ArtAnimFramesC, anim_art::kFramesC, 384, anim_art::kVramC, {}},
    };
    std::memset(Vdp.vram, 0xEE, sizeof Vdp.vram);
    ZoneAct = 0x0001;
    int shown[3] = {-1, -1, -1};
    for (int call = 1; call <= 300; ++call) {
        ArtAnim_Update();
        for (int g = 0; g < 3; ++g) {
            const int f =
                ShownFrame(groups[g].frames, groups[g].count, groups[g].bytes, groups[g].vram);
            if (f != shown[g]) groups[g].changes.push_back({call, f});
            shown[g] = f;
        }
    }
    // The first call uploads frame 0 of every group.
    for (const Group& g : groups)
        ASSERT_EQ(g.changes.front(), (std::pair<int, int>{1, 0}));
    // A alternates every 6 frames, B every 16.
    for (size_t i = 0; i < groups[0].changes.size(); ++i)
        EXPECT_EQ(groups[0].changes[i], (std::pair<int, int>{1 + 6 * int(i), int(i & 1)}));
    EXPECT_EQ(groups[0].changes.size(), 50u);
    for (size_t i = 0; i < groups[1].changes.size(); ++i)
        EXPECT_EQ(groups[1].changes[i], (std::pair<int, int>{1 + 16 * int(i), int(i & 1)}));
    // C: 0 for 128 frames, 1 for 8, 2 for 128, 1 for 8, then 0 again.
    const std::vector<std::pair<int, int>> c = {{1, 0}, {129, 1}, {137, 2}, {265, 1}, {273, 0}};
    EXPECT_EQ(groups[2].changes, c);
}

TEST(ArtAnim, OtherZonesUploadNothing) {
    for (uint16_t zone = 1; zone <= 5; ++zone) {
        PowerOn();
        std::memset(Vdp.vram, 0xEE, sizeof Vdp.vram);
        ZoneAct = uint16_t(zone << 8);
        for (int call = 0; call < 300; ++call)
            ArtAnim_Update();
        for (uint32_t a = 0x6B80; a < 0x7000; ++a)
            ASSERT_EQ(Vdp.vram[a], 0xEE) << "zone " << zone;
    }
}

TEST(SyncAnim, RingFramesLastEightFrames) {
    PowerOn();
    std::vector<int> frames;
    for (int f = 0; f < 40; ++f) {
        SyncAnim_Update();
        frames.push_back(SyncRingFrame);
    }
    // The cleared timer advances on the first frame.
    for (int f = 0; f < 40; ++f)
        EXPECT_EQ(frames[f], (1 + f / 8) & 3) << f;
}

TEST(SyncAnim, ScatteredRingsSlowDownAndStop) {
    PowerOn();
    SyncLostRingTimer = 255;
    std::vector<int> change_frames;
    int last = SyncLostRingFrame;
    for (int f = 1; f <= 400; ++f) {
        SyncAnim_Update();
        if (SyncLostRingFrame != last) change_frames.push_back(f);
        last = SyncLostRingFrame;
    }
    EXPECT_EQ(SyncLostRingTimer, 0);
    ASSERT_GE(change_frames.size(), 10u);
    // Every 2 frames at first (about 255 a frame against a step of 512)...
    for (size_t i = 1; i < 5; ++i)
        EXPECT_LE(change_frames[i] - change_frames[i - 1], 3);
    // ...much slower near the end, and nothing once the timer has run out (frame 255).
    const size_t n = change_frames.size();
    EXPECT_GE(change_frames[n - 1] - change_frames[n - 2], 8);
    EXPECT_LE(change_frames.back(), 255);
    // The accumulator summed 255 + 254 + ... + 1.
    EXPECT_EQ(SyncLostRingAccumulator, uint16_t(255 * 256 / 2));
}

} // namespace
