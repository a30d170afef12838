// The pieces that frame play, run slot by slot: Score_Add's cap and extra lives, the
// explosion's frame times and its score display, the title card's rows, frames and
// slide times, and the game-over words meeting, holding and ending.
#include <gtest/gtest.h>

#include <cstring>

#include "assets/art_queue.h"
#include "assets/data/level_object_data.h"
#include "game/level_objects/counters.h"
#include "game/level_objects/score.h"
#include "game/objects/object.h"
#include "game/objects/object_kinds.h"
#include "game/objects/sprite_build.h"
#include "platform/game_main.h"
#include "platform/input.h"

#include "support/power_on.h"

namespace {

bool Displayed(const ObjectSlot* slot) {
    for (const DisplayLevel& level : DisplayQueue)
        for (uint32_t i = 0; i < level.count; ++i)
            if (level.objects[i] == slot) return true;
    return false;
}

void ClearDisplay() {
    for (DisplayLevel& level : DisplayQueue)
        level.count = 0;
}

TEST(ScoreAdd, CapAndExtraLives) {
    struct Case {
        uint32_t score, next_life;
        uint16_t points;
        uint32_t want_score, want_next;
        int want_lives_gained;
    };
    const Case cases[] = {
        {0, 5000, 100, 100, 5000, 0},
        {4990, 5000, 10, 5000, 10000, 1},           // reaching the threshold counts
        {9900, 10000, 100, 10000, 15000, 1},        // the second extra life
        {4000, 5000, 7000, 11000, 10000, 1},        // two thresholds passed: one life now...
        {11000, 10000, 0, 11000, 15000, 1},         // ...and the other with the next call
        {999950, 1000000, 100, 999999, 1000000, 0}, // capped, no life below the threshold
        {999950, 995000, 100, 999999, 1000000, 1},  // capped, and the threshold is reached
        {999999, 1000000, 65535, 999999, 1000000, 0},
    };
    for (const Case& c : cases) {
        Score = c.score;
        NextLifeScore = c.next_life;
        Lives = 3;
        Score_Add(c.points);
        EXPECT_EQ(Score, c.want_score) << c.score << " + " << c.points;
        EXPECT_EQ(NextLifeScore, c.want_next) << c.score << " + " << c.points;
        EXPECT_EQ(Lives, 3 + c.want_lives_gained) << c.score << " + " << c.points;
    }
}

TEST(Explosion, FrameTimesScoreDisplayAndEnd) {
    PowerOn();
    ObjectSlot* slot = &ObjectTable[40];
    slot->id = kObjIdExplosion;
    slot->set_x_pos(1000);
    slot->set_y_pos(300);
    slot->touch_type = 0x05;
    KillChainVars(*slot).kill_chain = 6;

    // Frame 0 for 7 frames, 1..4 for 8 each, then the slot is free.
    std::vector<int> frames;
    for (int f = 0; f < 60 && slot->id != 0; ++f) {
        ClearDisplay();
        Explosion_Main(slot);
        if (slot->id == 0) {
            EXPECT_FALSE(Displayed(slot));
            break;
        }
        EXPECT_TRUE(Displayed(slot));
        frames.push_back(slot->frame);
        if (f == 0) {
            EXPECT_EQ(slot->mappings, ExplosionMappings);
            EXPECT_EQ(slot->art_tile, 0x05A0);
            EXPECT_EQ(slot->render, kRenderCamera);
            EXPECT_EQ(slot->priority, 1);
            EXPECT_EQ(slot->width_px, 12);
            EXPECT_EQ(slot->touch_type, 0);
        }
    }
    std::vector<int> want;
    for (int frame = 0; frame < 5; ++frame)
        want.insert(want.end(), frame == 0 ? 7 : 8, frame);
    EXPECT_EQ(frames, want);

    // The score display took the first free dynamic slot with the kill chain.
    const ObjectSlot& score = ObjectTable[32];
    EXPECT_EQ(score.id, kObjIdScoreDisplay);
    EXPECT_EQ(score.x_pos(), 1000);
    EXPECT_EQ(score.y_pos(), 300);
    EXPECT_EQ(uint16_t(KillChainVars(const_cast<ObjectSlot&>(score)).kill_chain), 6);
    EXPECT_EQ(ObjectDispatchTable[kObjIdScoreDisplay], Obj_Unload);
}

TEST(Explosion, WithoutAFreeSlotStillExplodes) {
    PowerOn();
    for (int i = kObjectReservedSlots; i < kObjectSlotCount; ++i)
        ObjectTable[i].id = kObjIdIdle;
    ObjectSlot* slot = &ObjectTable[40];
    *slot = ObjectSlot{};
    slot->id = kObjIdExplosion;
    Explosion_Main(slot);
    EXPECT_EQ(slot->routine, 4);
    EXPECT_EQ(slot->frame, 0);
    EXPECT_TRUE(Displayed(slot));
}

// Runs the four title card pieces of slots 2..5 once, in slot order, as Obj_RunAll would.
void RunCard() {
    ClearDisplay();
    for (int i = 2; i <= 5; ++i)
        if (ObjectTable[i].id != 0) TitleCard_Main(&ObjectTable[i]);
}

int16_t TargetX(ObjectSlot& s) {
    return ScratchField<int16_t, 10>(s);
}
int16_t ReturnX(ObjectSlot& s) {
    return ScratchField<int16_t, 12>(s);
}

TEST(TitleCard, RowsAndFramesPerAct) {
    struct Case {
        uint16_t zone_act;
        int row;
        uint8_t name_frame, act_frame;
    };
    const Case cases[] = {
        {0x0000, 0, 0, 7}, {0x0001, 0, 0, 8}, {0x0002, 0, 0, 9},  {0x0003, 0, 0, 9},
        {0x0100, 1, 1, 7}, {0x0103, 5, 5, 9}, {0x0201, 2, 2, 8},  {0x0300, 3, 3, 7},
        {0x0402, 4, 4, 9}, {0x0500, 5, 5, 7}, {0x0502, 6, 11, 9},
    };
    const int16_t y[4] = {208, 228, 234, 224};
    const uint8_t fixed_frames[4] = {0, 6, 0, 10};
    for (const Case& c : cases) {
        PowerOn();
        ZoneAct = c.zone_act;
        ObjectTable[2].id = kObjIdTitleCard;
        TitleCard_Main(&ObjectTable[2]);
        for (int i = 0; i < 4; ++i) {
            ObjectSlot& piece = ObjectTable[2 + i];
            SCOPED_TRACE(testing::Message()
                         << "ZoneAct " << std::hex << c.zone_act << " piece " << i);
            EXPECT_EQ(piece.id, kObjIdTitleCard);
            EXPECT_EQ(piece.routine, 2);
            EXPECT_EQ(piece.mappings, TitleCardMappings);
            EXPECT_EQ(piece.art_tile, 0x8580);
            EXPECT_EQ(piece.frame_time, 60);
            EXPECT_EQ(piece.render & kRenderCoordMask, kRenderScreen);
            EXPECT_EQ(piece.screen_y(), y[i]);
            EXPECT_EQ(ReturnX(piece), TitleCardTable[c.row][i].start_x);
            EXPECT_EQ(TargetX(piece), TitleCardTable[c.row][i].target_x);
            const uint8_t want_frame = i == 0   ? c.name_frame
                                       : i == 2 ? c.act_frame
                                                : fixed_frames[i];
            EXPECT_EQ(piece.frame, want_frame);
        }
        // Slot 2 took its first step at once; the others start on their own turn.
        EXPECT_EQ(ObjectTable[2].screen_x(), TitleCardTable[c.row][0].start_x + 16);
        EXPECT_EQ(ObjectTable[3].screen_x(), TitleCardTable[c.row][1].start_x);
    }
}

TEST(TitleCard, SlideInHoldAndLeave) {
    PowerOn();
    ZoneAct = 0x0000;
    ObjectTable[2].id = kObjIdTitleCard;
    // Frames each piece takes to arrive: 21, 39, 47 and 15.
    int arrived[4] = {0, 0, 0, 0};
    for (int f = 1; f <= 60; ++f) {
        RunCard();
        Sprite_BuildTable();
        for (int i = 0; i < 4; ++i) {
            ObjectSlot& piece = ObjectTable[2 + i];
            if (arrived[i] == 0 && piece.screen_x() == TargetX(piece)) arrived[i] = f;
            // Drawn exactly while on screen (unsigned x up to 589).
            EXPECT_EQ((piece.render & kRenderOnScreen) != 0, uint16_t(piece.screen_x()) <= 589)
                << "piece " << i << " frame " << f;
        }
    }
    EXPECT_EQ(arrived[0], 21);
    EXPECT_EQ(arrived[1], 39);
    EXPECT_EQ(arrived[2], 47);
    EXPECT_EQ(arrived[3], 15);

    // Sent away as the level mode does: the name to routine 4, the others to 6.
    ObjectTable[2].routine += 2;
    for (int i = 3; i <= 5; ++i)
        ObjectTable[i].routine += 4;
    for (int f = 1; f <= 60; ++f) {
        RunCard();
        Sprite_BuildTable();
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(ObjectTable[2 + i].screen_x(), TargetX(ObjectTable[2 + i])) << f;
    }
    // Each piece returns exactly to its start and is then deleted; the name queues the
    // explosion art as it goes.
    int gone[4] = {0, 0, 0, 0};
    int16_t last_x[4] = {0, 0, 0, 0};
    for (int f = 1; f <= 80; ++f) {
        RunCard();
        Sprite_BuildTable();
        for (int i = 0; i < 4; ++i) {
            ObjectSlot& piece = ObjectTable[2 + i];
            if (piece.id != 0) last_x[i] = piece.screen_x();
            if (gone[i] == 0 && piece.id == 0) gone[i] = f;
        }
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(last_x[i], TitleCardTable[0][i].start_x) << "piece " << i;
    // The way back plus the frame that finds the piece at its start.
    EXPECT_EQ(gone[0], 22);
    EXPECT_EQ(gone[1], 40);
    EXPECT_EQ(gone[2], 48);
    EXPECT_EQ(gone[3], 16);
    EXPECT_EQ(ArtQueue[0].source, ArtLists[2]->entries[0].source);
    EXPECT_EQ(ArtQueue[1].source, nullptr); // list 21 + zone holds nothing
}

// Runs both game-over words (slots 2 and 3) once.
void RunGameOver() {
    ClearDisplay();
    for (int i = 2; i <= 3; ++i)
        if (ObjectTable[i].id != 0) GameOver_Main(&ObjectTable[i]);
}

void StartGameOver() {
    PowerOn();
    GameMode = 3;
    PadHeld = 0;
    for (int i = 0; i < 2; ++i) {
        ObjectTable[2 + i].id = kObjIdGameOver;
        ObjectTable[2 + i].frame = uint8_t(i);
    }
}

// Frames until both words stand in the middle; the meeting frame shows neither.
int SlideGameOverIn() {
    for (int f = 1; f <= 40; ++f) {
        RunGameOver();
        const bool met = ObjectTable[2].routine == 4 && ObjectTable[3].routine == 4;
        EXPECT_EQ(Displayed(&ObjectTable[2]), !met) << f;
        if (met) return f;
        EXPECT_EQ(ObjectTable[2].screen_y(), 240);
    }
    return 0;
}

TEST(GameOver, WaitsForItsLettersThenMeetsInSixteenFrames) {
    StartGameOver();
    ArtQueue_Add(3); // the letters are still being decoded
    for (int f = 0; f < 5; ++f) {
        RunGameOver();
        EXPECT_FALSE(Displayed(&ObjectTable[2]));
        EXPECT_EQ(ObjectTable[2].routine, 0);
    }
    ArtQueue_Clear(); // decoded
    RunGameOver();
    EXPECT_EQ(ObjectTable[2].screen_x(), 71 + 16);
    EXPECT_EQ(ObjectTable[3].screen_x(), 583 - 16);
    EXPECT_EQ(ObjectTable[2].mappings, GameOverMappings);
    EXPECT_EQ(ObjectTable[2].art_tile, 0x855E);
    EXPECT_TRUE(Displayed(&ObjectTable[3]));
    // 15 more moving frames, then the one that finds them met.
    int moving = 1;
    while (ObjectTable[2].screen_x() != 327) {
        RunGameOver();
        ++moving;
    }
    EXPECT_EQ(moving, 16);
    EXPECT_EQ(ObjectTable[3].screen_x(), 327);
    RunGameOver();
    EXPECT_EQ(ObjectTable[2].routine, 4);
    EXPECT_FALSE(Displayed(&ObjectTable[2]));
}

TEST(GameOver, HoldsSevenHundredTwentyFrames) {
    StartGameOver();
    ASSERT_EQ(SlideGameOverIn(), 17);
    int held = 0;
    while (GameMode == 3 && held < 1000) {
        RunGameOver();
        ++held;
        EXPECT_TRUE(Displayed(&ObjectTable[2]) && Displayed(&ObjectTable[3]));
    }
    EXPECT_EQ(held, 720);
    EXPECT_EQ(GameMode, 0);
}

TEST(GameOver, AButtonEndsItOnTheFirstFrameAfterMeeting) {
    for (uint8_t button : {kPadA, kPadB, kPadC}) {
        StartGameOver();
        PadHeld = button; // held all along: the slide is not cut short
        ASSERT_EQ(SlideGameOverIn(), 17);
        EXPECT_EQ(GameMode, 3);
        RunGameOver();
        EXPECT_EQ(GameMode, 0) << int(button);
        EXPECT_TRUE(Displayed(&ObjectTable[2]));
    }
}

} // namespace
