// The level mode run in-process with a scripted pad: the attract demo's length and its
// fade, Start in a demo, what is decoded before the level is set up, the left column
// drawn before the fade-in, restarts keeping the counters and the title card's wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <vector>

#include "assets/art_queue.h"
#include "assets/data/art_streams.h"
#include "assets/decomp.h"
#include "game/level/camera.h"
#include "game/level/level_draw.h"
#include "game/level/level_load.h"
#include "game/level/level_mode.h"
#include "game/level_objects/counters.h"
#include "game/objects/object.h"
#include "game/palette/palette.h"
#include "game/player/player.h"
#include "platform/frame_interrupt.h"
#include "platform/game_main.h"
#include "platform/game_ram.h"
#include "platform/input.h"
#include "vdp/vdp.h"

#include "support/scripted_host.h"

namespace {

void EnterLevel(uint8_t mode, uint16_t zone_act) {
    GameMode = mode;
    DemoMode = mode == 2 ? 1 : 0;
    ZoneAct = zone_act;
    Score = 0;
    Lives = 3;
    NextLifeScore = 5000;
}

TEST(LevelMode, AttractDemoPlays1796FramesThenFadesForSixty) {
    ScriptedHost host;
    EnterLevel(2, 0x0000);
    int loop_frames = 0, end_frames = 0;
    std::vector<int> fade_steps; // demo-end frames whose logic changed the palette
    std::array<uint16_t, kPaletteColours> last{};
    ScriptedHost::on_present = [&](int) {
        if (GameMode == 2) ++loop_frames;
        if (GameMode != 0) return;
        // The palette as the previous demo-end frame's logic left it.
        if (end_frames > 0 && std::memcmp(last.data(), Palette, sizeof Palette) != 0)
            fade_steps.push_back(end_frames);
        std::memcpy(last.data(), Palette, sizeof Palette);
        ++end_frames;
    };
    Level_Main();
    if (std::memcmp(last.data(), Palette, sizeof Palette) != 0) fade_steps.push_back(end_frames);
    EXPECT_EQ(loop_frames, 1796);
    EXPECT_EQ(end_frames, 60);
    std::vector<int> want;
    for (int f = 1; f <= 58; f += 3)
        want.push_back(f);
    EXPECT_EQ(fade_steps, want);
    EXPECT_EQ(GameMode, 0);
}

TEST(LevelMode, StartHeldInADemoReturnsToTheTitleAtTheEndOfThatFrame) {
    ScriptedHost host;
    EnterLevel(2, 0x0400);
    int loop_frames = 0;
    ScriptedHost::on_present = [&](int f) {
        if (GameMode != 2) return;
        if (++loop_frames == 99) ScriptedHost::start_frames = {f + 1};
    };
    Level_Main();
    EXPECT_EQ(loop_frames, 100);
    EXPECT_EQ(GameMode, 1);
}

// The tile-art stream at source, decoded whole, against VRAM as it was at `vram_copy`.
bool Decoded(const uint8_t* source, uint32_t vram, const uint8_t* vram_copy) {
    TileArtState state{};
    state.source = source;
    state.code_table = TileArtCodeTable;
    const uint32_t bytes = TileArt_StartStream(state) * 32u;
    VDP_SeekVRAM(vram);
    Decomp_TileArt(source);
    return std::memcmp(Vdp.vram + vram, vram_copy + vram, bytes) == 0;
}

TEST(LevelMode, CardAndFirstListsAreDecodedBeforeTheLevelIsSetUp) {
    ScriptedHost host;
    EnterLevel(3, 0x0000);
    static uint8_t vram_at_setup[vdp::kVramSize];
    bool seen = false;
    bool second_list_waiting = false;
    uint16_t left_column_flags = 0xFFFF;
    LimitRight = 0; // set again by Level_InitStart
    ScriptedHost::on_present = [&](int) {
        // Level_InitStart has run once the limits are set: the first such picture is the
        // first of the four frames before the fade-in.
        if (seen || LimitRight == 0) return;
        seen = true;
        std::memcpy(vram_at_setup, Vdp.vram, sizeof vram_at_setup);
        second_list_waiting = ArtQueue[0].source == ArtLists[5]->entries[0].source;
        left_column_flags = FgRedrawFlags;
    };
    Level_StartSequence();
    ASSERT_TRUE(seen);
    EXPECT_TRUE(second_list_waiting);
    // The left foreground column asked for at set-up was drawn in that first frame.
    EXPECT_EQ(left_column_flags & 4, 0);
    ArtQueue_Clear();
    EXPECT_TRUE(Decoded(TitleCardArt, 0xB000, vram_at_setup));
    const ArtList* lists[] = {ArtLists[4], ArtLists[1]};
    for (const ArtList* list : lists)
        for (uint32_t e = 0; e < list->count; ++e)
            EXPECT_TRUE(Decoded(list->entries[e].source, list->entries[e].vram, vram_at_setup))
                << "entry " << e;
    EXPECT_EQ(GameMode, 3); // bit 7 cleared for play
}

TEST(LevelMode, StartSequenceWaitsForTheActNumberAndSendsTheCardAway) {
    ScriptedHost host;
    EnterLevel(3, 0x0000);
    Level_StartSequence();
    for (int i = 2; i <= 5; ++i) {
        ObjectSlot& piece = ObjectTable[i];
        EXPECT_EQ(piece.screen_x(), int16_t(ScratchField<int16_t, 10>(piece))) << i;
        EXPECT_EQ(piece.routine, i == 2 ? 4 : 6) << i;
    }
    EXPECT_EQ(ObjectTable[0].id, 1);
    EXPECT_EQ(ObjectTable[0].routine, 2); // the player has started
    EXPECT_EQ(RasterSplitLine, 223);
    EXPECT_EQ(CountdownTimer, 1800 - 4);
}

TEST(LevelMode, ARestartRebuildsTheLevelAndKeepsTheCounters) {
    ScriptedHost host;
    EnterLevel(3, 0x0002);
    Level_StartSequence();
    for (int f = 0; f < 30; ++f)
        ASSERT_EQ(Level_GameFrame(), LevelStep::kContinue);
    Score = 1230;
    Lives = 2;
    Rings = 17;
    NextLifeScore = 10000;
    LevelRestartRequest = 1;
    EXPECT_EQ(Level_GameFrame(), LevelStep::kRestart);
    Level_StartSequence();
    EXPECT_EQ(Score, 1230u);
    EXPECT_EQ(Lives, 2);
    EXPECT_EQ(NextLifeScore, 10000u);
    EXPECT_EQ(Rings, 0);
    EXPECT_EQ(ZoneAct, 0x0002);
    EXPECT_EQ(GameMode, 3);
    EXPECT_EQ(LevelRestartRequest, 0);
    EXPECT_EQ(ObjectTable[2].id, 52); // a fresh title card
}

TEST(LevelMode, ADeathInADemoReplaysItFromTheStart) {
    ScriptedHost host;
    EnterLevel(2, 0x0200);
    int loop_frames = 0;
    ScriptedHost::on_present = [&](int) {
        if (GameMode == 2 && ++loop_frames == 500) LevelRestartRequest = 1;
    };
    Level_Main();
    // 500 frames, then the whole demo again with a fresh countdown.
    EXPECT_EQ(loop_frames, 500 + 1796);
    EXPECT_EQ(GameMode, 0);
    EXPECT_EQ(ZoneAct, 0x0200);
}

TEST(LevelMode, ANewGameModeEndsPlay) {
    ScriptedHost host;
    EnterLevel(3, 0x0000);
    Level_StartSequence();
    ASSERT_EQ(Level_GameFrame(), LevelStep::kContinue);
    GameMode = 0; // as the game-over text does
    EXPECT_EQ(Level_GameFrame(), LevelStep::kLeave);
}

TEST(LevelMode, EachDemoPlaysWithoutTheHeroDying) {
    for (uint16_t zone_act : {0x0000, 0x0200, 0x0400}) {
        ScriptedHost host;
        EnterLevel(2, zone_act);
        // The 1,796 game-loop frames and the 60 of the fade, which still play the demo.
        int frames = 0, worst_routine = 0;
        ScriptedHost::on_present = [&](int) {
            if ((GameMode & 0x80) != 0) return;
            ++frames;
            worst_routine = std::max<int>(worst_routine, ObjectTable[0].routine);
        };
        Level_Main();
        const int last = ObjectTable[0].routine; // after the last frame's logic
        EXPECT_EQ(frames, 1856) << std::hex << zone_act;
        EXPECT_LT(std::max(worst_routine, last), 6) << std::hex << zone_act;
    }
}

TEST(LevelMode, TheActSkipVisitsEveryActInTurn) {
    ScriptedHost host;
    EnterLevel(3, 0x0000);
    const uint16_t order[] = {0x0000, 0x0001, 0x0002, 0x0200, 0x0201, 0x0202, 0x0400,
                              0x0401, 0x0402, 0x0100, 0x0101, 0x0102, 0x0300, 0x0301,
                              0x0302, 0x0500, 0x0501, 0x0103, 0x0502, 0x0000};
    ScriptedHost::keys = kPadA | kPadStart;
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        ASSERT_EQ(ZoneAct, order[i]);
        Level_StartSequence();
        ASSERT_EQ(Level_GameFrame(), LevelStep::kContinue);
        ScriptedHost::start_frames = {ScriptedHost::frame + 1}; // A and Start in the next frame
        ASSERT_EQ(Level_GameFrame(), LevelStep::kRestart) << std::hex << order[i];
        EXPECT_EQ(GameMode, 3);
    }
    EXPECT_EQ(ZoneAct, 0x0000);
}

// Frames of play until the level mode asks for something else.
LevelStep PlayUntilChange(int limit, int& frames) {
    LevelStep step = LevelStep::kContinue;
    for (frames = 0; frames < limit && step == LevelStep::kContinue; ++frames)
        step = Level_GameFrame();
    return step;
}

TEST(LevelMode, ADeathRestartsTheActWithTheCountersKept) {
    ScriptedHost host;
    EnterLevel(3, 0x0000);
    Level_StartSequence();
    Score = 1230;
    Player_Kill(&ObjectTable[0]);
    int frames = 0;
    EXPECT_EQ(PlayUntilChange(1000, frames), LevelStep::kRestart);
    EXPECT_EQ(Lives, 2);
    // Up out of the picture, down 256 pixels below the bottom limit, then 60 frames.
    EXPECT_GT(frames, 60);
    Level_StartSequence();
    EXPECT_EQ(Score, 1230u);
    EXPECT_EQ(Lives, 2);
    EXPECT_EQ(ZoneAct, 0x0000);
    EXPECT_EQ(ObjectTable[0].routine, 2);
}

// Zone 5 act 1 (0x0501) goes on in 0x0103 when the hero drops below its bottom at x 0x2000
// or further right, without a life lost; further left the drop is a death. The act's
// right bound (x 8182) keeps the hero out of that part in play, so the hero is placed
// there with the bound moved out of the way.
TEST(LevelMode, ZoneFiveActOneContinuesInZoneOneActThreeBelowItsRightPart) {
    struct Case {
        int16_t x;
        bool continues;
    };
    for (const Case c : {Case{0x2000, true}, Case{0x2400, true}, Case{0x1FFF, false}}) {
        SCOPED_TRACE(testing::Message() << "x " << c.x);
        ScriptedHost host;
        EnterLevel(3, 0x0501);
        Level_StartSequence();
        ASSERT_EQ(Level_GameFrame(), LevelStep::kContinue);
        ObjectSlot& p = ObjectTable[0];
        LimitRight = 0x3000;
        p.x_vel = 0;
        p.set_x_pos(c.x);
        p.set_y_pos(int16_t(LimitBottom + 225));
        int frames = 0;
        EXPECT_EQ(PlayUntilChange(1000, frames), LevelStep::kRestart);
        if (c.continues) {
            EXPECT_EQ(frames, 1); // at once, with no fall
            EXPECT_EQ(ZoneAct, 0x0103);
            EXPECT_EQ(Lives, 3);
            Level_StartSequence();
            EXPECT_EQ(ObjectTable[0].x_pos(), 2944); // the start of 0x0103
            EXPECT_EQ(LimitRight, 8383);
        } else {
            EXPECT_GT(frames, 60); // the death's fall and wait
            EXPECT_EQ(ZoneAct, 0x0501);
            EXPECT_EQ(Lives, 2);
        }
    }
}

TEST(LevelMode, TheLastLifeEndsInTheGameOverText) {
    ScriptedHost host;
    EnterLevel(3, 0x0000);
    Level_StartSequence();
    Lives = 1;
    Player_Kill(&ObjectTable[0]);
    int frames = 0;
    EXPECT_EQ(PlayUntilChange(2000, frames), LevelStep::kLeave);
    EXPECT_EQ(GameMode, 0); // the logo screen follows
    EXPECT_EQ(Lives, 0);
    EXPECT_EQ(ObjectTable[2].id, 57);
    EXPECT_EQ(ObjectTable[3].id, 57);
    // The fall, the 16 frames of the words meeting, one frame without them, 720 held.
    EXPECT_GT(frames, 16 + 1 + 720);
}

} // namespace

namespace {

// The pad of a frame, from the frame's number alone, without Start.
uint8_t PadOfFrame(int frame) {
    const uint32_t h = uint32_t(frame / 7) * 2654435761u;
    return uint8_t((h >> 24) & ~kPadStart);
}

// Slot 0 and the counters after each of `frames` game-loop frames.
std::vector<std::array<int32_t, 6>> Play(int frames) {
    std::vector<std::array<int32_t, 6>> rows;
    for (int f = 0; f < frames; ++f) {
        EXPECT_EQ(Level_GameFrame(), LevelStep::kContinue);
        const ObjectSlot& p = ObjectTable[0];
        rows.push_back({p.x, p.y, p.ground_vel, p.angle, int32_t(p.status), CameraX});
    }
    return rows;
}

TEST(LevelMode, AGameRamSnapshotBetweenFramesReplaysExactly) {
    ScriptedHost host;
    ActiveHost.read_keys = [] { return PadOfFrame(ScriptedHost::frame + 1); };
    EnterLevel(3, 0x0000);
    Level_StartSequence();
    Play(300);
    static uint8_t snapshot[kGameRamCapacity];
    ASSERT_LE(GameRam_Size(), sizeof snapshot);
    GameRam_Snapshot(snapshot);
    const int frame = ScriptedHost::frame;
    const auto first = Play(400);
    GameRam_Restore(snapshot);
    ScriptedHost::frame = frame; // the same pad from here on
    const auto again = Play(400);
    EXPECT_EQ(first, again);
    EXPECT_NE(first.front()[0], first.back()[0]); // the hero moved
}

} // namespace
