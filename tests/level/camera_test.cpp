// The camera follow, the moving bottom limit, the vertical wrap and the start placement.
#include <gtest/gtest.h>

#include <vector>

#include "game/level/camera.h"
#include "game/level/deform.h"
#include "game/level/level_draw.h"
#include "game/level/level_load.h"
#include "game/objects/object.h"
#include "level_fixture.h"
#include "platform/frame_interrupt.h"
#include "platform/game_main.h"

using level_test::SetUpCamera;

namespace {

int16_t Whole(int32_t v) {
    return int16_t(v >> 16);
}

TEST(Camera, HorizontalFollow) {
    struct Case {
        int16_t camera, player, limit_left;
        int16_t expected;
    };
    const Case cases[] = {
        {1000, 1199, 0, 1000},    // inside the 16-column window
        {1000, 1200, 0, 1001},    // d = 17: one pixel
        {1000, 1300, 0, 1016},    // far right: capped at 16
        {1000, 1100, 0, 917},     // left of column 183: catches up 83 at once
        {100, 150, 0, 0},         // ... but not past the left limit
        {8313, 8500, 8320, 8313}, // below the left limit, inside the window: stays
        {8313, 8490, 8320, 8320}, // its first move left lands on the limit
    };
    for (const Case& c : cases) {
        SetUpCamera(0x0200, c.camera, 500);
        LimitLeft = uint16_t(c.limit_left);
        ObjectTable[0].set_x_pos(c.player);
        ObjectTable[0].set_y_pos(596);
        Camera_Update();
        EXPECT_EQ(Whole(CameraX), c.expected) << "camera " << c.camera << " player " << c.player;
        EXPECT_EQ(CameraDeltaX, int16_t((c.expected - c.camera) * 256));
    }
}

TEST(Camera, OneColumnFlagPerBlockCrossing) {
    SetUpCamera(0x0200, 1000, 500);
    ObjectTable[0].set_y_pos(596);
    int crossings = 0;
    // 16 pixels right per frame: every frame crosses one boundary and asks for the right
    // column only; then back left one pixel a frame.
    for (int frame = 0; frame < 20; ++frame) {
        ObjectTable[0].set_x_pos(int16_t(Whole(CameraX) + 183 + 32));
        Camera_Update();
        EXPECT_EQ(FgRedrawFlags, 8);
    }
    for (int frame = 0; frame < 64; ++frame) {
        const int16_t old = Whole(CameraX);
        ObjectTable[0].set_x_pos(int16_t(old + 182));
        Camera_Update();
        const bool crossed = ((old - 1) >> 4) != (old >> 4);
        EXPECT_EQ(FgRedrawFlags, crossed ? 4 : 0) << "camera " << old - 1;
        crossings += crossed;
    }
    EXPECT_EQ(crossings, 4);
}

TEST(Camera, VerticalFollowSteps) {
    // On the ground at low speed, 20 lines below the focus line: 6, 6, 6, then 2.
    SetUpCamera(0x0200, 1000, 500);
    ObjectTable[0].set_x_pos(1190);
    ObjectTable[0].set_y_pos(500 + 96 + 20);
    std::vector<int> steps;
    for (int frame = 0; frame < 5; ++frame) {
        const int16_t old = Whole(CameraY);
        Camera_Update();
        steps.push_back(Whole(CameraY) - old);
    }
    EXPECT_EQ(steps, (std::vector<int>{6, 6, 6, 2, 0}));

    // Fast on the ground: 16 per frame; looking down (focus not 96): 2 per frame;
    // rolling counts 5 lines higher; in the air only beyond 32 lines from the focus.
    struct Case {
        uint32_t status;
        int16_t ground_vel;
        uint16_t focus;
        int16_t below_focus;
        int expected;
    };
    const Case cases[] = {
        {0, 0x800, 96, 40, 16},
        {0, -0x800, 96, 40, 16},
        {0, 0x7FF, 96, 40, 6},
        {0, 0, 40, 40, 2},
        {kStatusRolling, 0, 96, 5, 0},
        {kStatusRolling, 0, 96, 3, -2},
        {kStatusAirborne, 0, 96, 31, 0},
        {kStatusAirborne, 0, 96, 40, 8},
        {kStatusAirborne, 0, 96, 90, 16},
        {kStatusAirborne, 0, 96, -33, -1},
        {kStatusAirborne, 0, 96, -80, -16},
    };
    for (const Case& c : cases) {
        SetUpCamera(0x0200, 1000, 500);
        CameraFocusY = c.focus;
        ObjectSlot& p = ObjectTable[0];
        p.status = c.status;
        p.ground_vel = c.ground_vel;
        p.set_x_pos(1190);
        p.set_y_pos(int16_t(500 + c.focus + c.below_focus));
        Camera_Update();
        EXPECT_EQ(Whole(CameraY) - 500, c.expected)
            << "status " << c.status << " below " << c.below_focus;
    }
}

TEST(Camera, BottomLimitFollowsTheFirstZonesSecondAct) {
    // Passing x 3753 the target becomes 512 while the camera is at 700: the limit jumps to
    // the even value 2 or 3 lines above the camera and pulls it up 2 lines a frame.
    SetUpCamera(0x0001, 3740, 700);
    LimitBottom = LimitBottomTarget = 768;
    ObjectSlot& p = ObjectTable[0];
    p.set_y_pos(700 + 96);
    p.set_x_pos(3740 + 183 + 16 + 13);
    Camera_Update(); // the camera reaches 3753
    EXPECT_EQ(Whole(CameraX), 3753);
    EXPECT_EQ(LimitBottomTarget, 512);
    EXPECT_EQ(LimitBottom, 698);
    EXPECT_EQ(BottomLimitMoved, 1);
    for (int frame = 1; frame < 100; ++frame) {
        const int16_t y = Whole(CameraY);
        const uint16_t limit = LimitBottom;
        p.set_x_pos(int16_t(Whole(CameraX) + 183));
        p.set_y_pos(int16_t(y + 96));
        Camera_Update();
        EXPECT_EQ(Whole(CameraY), y == 700 ? 698 : y - 2) << "frame " << frame;
        EXPECT_EQ(LimitBottom, limit - 2);
        if (LimitBottom == 512) break;
    }
    // Reaching 512 it holds.
    p.set_y_pos(int16_t(Whole(CameraY) + 96));
    Camera_Update();
    Camera_Update();
    EXPECT_EQ(LimitBottom, 512);
    EXPECT_EQ(Whole(CameraY), 512);

    // Zone 0 act 0 lowers its limit to 1024 beyond x 5977, 2 lines a frame on the
    // ground and 8 while falling with the camera near the limit.
    SetUpCamera(0x0000, 5977, 768);
    LimitBottom = LimitBottomTarget = 768;
    p.set_x_pos(5977 + 183);
    p.set_y_pos(768 + 96);
    Camera_Update();
    EXPECT_EQ(LimitBottom, 770);
    p.status = kStatusAirborne;
    Camera_Update();
    EXPECT_EQ(LimitBottom, 778);
}

TEST(Camera, TallActsWrapVertically) {
    // Zone 1 act 2 reaches from -256 to 2048: the camera falling past 2048 reappears at
    // the top with the player wrapped the same way.
    SetUpCamera(0x0102, 1000, 2040);
    LimitTop = -256;
    LimitBottom = LimitBottomTarget = 2048;
    Bg1CameraY = int32_t(0x0456) << 16;
    ObjectSlot& p = ObjectTable[0];
    p.status = kStatusAirborne;
    p.set_x_pos(1190);
    p.set_y_pos(2040 + 96 + 32 + 16);
    Camera_Update();
    EXPECT_EQ(Whole(CameraY), 2056 - 2048);
    EXPECT_EQ(p.y_pos(), (2040 + 96 + 32 + 16) & 0x7FF);
    EXPECT_EQ(Whole(Bg1CameraY), 0x056);
    EXPECT_EQ(FgRedrawFlags & 3, 2); // still drawn as a downward move: 8 is below 2040 - 2048

    // Rising past -256 wraps the other way.
    SetUpCamera(0x0102, 1000, -250);
    LimitTop = -256;
    LimitBottom = LimitBottomTarget = 2048;
    ObjectTable[0].status = kStatusAirborne;
    ObjectTable[0].set_x_pos(1190);
    ObjectTable[0].set_y_pos(-250 + 96 - 32 - 16);
    Camera_Update();
    EXPECT_EQ(Whole(CameraY), (-266) & 0x7FF);
    EXPECT_EQ(ObjectTable[0].y_pos(), (-250 + 96 - 32 - 16) & 0x7FF);
}

TEST(Camera, StartPlacement) {
    struct Case {
        uint16_t zone_act;
        int16_t camera_x, camera_y;
        int16_t limit_left;
    };
    const Case cases[] = {
        {0x0000, 0, 768, 0},        // x 80: raised to 0; y 944 - 96 lowered to the limit
        {0x0103, 2745, 0, 0},       // y 0 - 96: raised to 0
        {0x0502, 8313, 1296, 8320}, // below its own left limit: the clamp is 0
        {0x0600, 1280, 267, 0},     // x 1568 - 199 lowered to the right limit
    };
    for (const Case& c : cases) {
        Obj_ClearAll();
        Camera_Reset();
        ZoneAct = c.zone_act;
        Level_InitStart();
        EXPECT_EQ(Whole(CameraX), c.camera_x) << std::hex << c.zone_act;
        EXPECT_EQ(Whole(CameraY), c.camera_y) << std::hex << c.zone_act;
        EXPECT_EQ(int16_t(LimitLeft), c.limit_left);
        EXPECT_EQ(LimitBottomTarget, LimitBottom);
        EXPECT_EQ(CameraFocusY, 96);
    }
    // The first zone's background starts at 0 apart from the column-drawn layers.
    EXPECT_EQ(Whole(Bg2CameraX), 1280);
    EXPECT_EQ(Whole(Bg3CameraX), 1280);
    EXPECT_EQ(Bg1CameraX, 0);
    EXPECT_EQ(Bg2CameraY, 0);
    EXPECT_EQ(ObjectTable[0].x_pos(), 1568);
    EXPECT_EQ(ObjectTable[0].y_pos(), 363);
    EXPECT_EQ(LoopChunkIds[0], 0x7F);

    ZoneAct = 0x0300;
    Level_InitStart();
    EXPECT_EQ(Whole(Bg1CameraX), 0);
    EXPECT_EQ(Whole(Bg1CameraY), 716 - 96);
    EXPECT_EQ(LoopChunkIds[0], 0xAA);
    EXPECT_EQ(LoopChunkIds[1], 0xB4);
}

} // namespace
