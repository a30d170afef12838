// The first zone's banded background scroll and the plain scroll of the other zones.
#include <gtest/gtest.h>

#include "game/level/camera.h"
#include "game/level/deform.h"
#include "game/level/level_draw.h"
#include "platform/frame_interrupt.h"
#include "platform/game_main.h"

namespace {

void SetUpFirstZone(int16_t camera_x, int16_t camera_y, int16_t bg2_x, int16_t bg3_x) {
    Camera_Reset();
    GameMode = 3;
    CameraX = int32_t(camera_x) << 16;
    CameraY = int32_t(camera_y) << 16;
    Bg2CameraX = int32_t(bg2_x) << 16;
    Bg3CameraX = int32_t(bg3_x) << 16;
    Bg2EdgeMarkX = uint8_t((bg2_x & 0x10) ^ 0x10);
    Bg3EdgeMarkX = uint8_t((bg3_x & 0x10) ^ 0x10);
}

TEST(Deform, FirstZoneBands) {
    // Camera (1000, 320): v = 32 - 10 = 22, so 10 cloud lines, 16, 16, 48 far, 40 near,
    // 94 gradient lines. After 6 frames the cloud bands have drifted 6, 4 and 3 pixels.
    SetUpFirstZone(1000, 320, 500, 375);
    for (int frame = 0; frame < 6; ++frame)
        Deform_FirstZone();
    EXPECT_EQ(VScrollB, 22);
    struct Line {
        int line;
        int16_t plane_b;
    };
    // Gradient step: trunc(500 * 256 / 104) * 256 = 1230 * 256 per line.
    const Line lines[] = {{0, -381},   {9, -381},   {10, -379},  {25, -379}, {26, -378},
                          {41, -378},  {42, -375},  {89, -375},  {90, -500}, {129, -500},
                          {130, -500}, {131, -504}, {140, -548}, {223, -946}};
    for (const Line& l : lines) {
        EXPECT_EQ(HScrollBuffer[l.line].plane_b, l.plane_b) << "line " << l.line;
    }
    for (const HScrollLine& h : HScrollBuffer)
        ASSERT_EQ(h.plane_a, -1000);

    // The band boundaries move with v: camera y 0 and 2000.
    struct Height {
        int16_t camera_y;
        int16_t v;
    };
    for (const Height& h :
         {Height{0, 32}, Height{31, 32}, Height{992, 1}, Height{1024, 0}, Height{2000, 0}}) {
        SetUpFirstZone(1000, h.camera_y, 500, 375);
        Deform_FirstZone();
        EXPECT_EQ(VScrollB, h.v) << "camera y " << h.camera_y;
        const int first_band = 32 - h.v;
        if (first_band > 0) {
            EXPECT_EQ(HScrollBuffer[first_band - 1].plane_b, -376);
        }
        EXPECT_EQ(HScrollBuffer[first_band].plane_b, -375); // 0.75 floors to 0
        EXPECT_EQ(HScrollBuffer[first_band + 80].plane_b, -500);
        EXPECT_EQ(HScrollBuffer[first_band + 79].plane_b, -375);
        // The gradient begins after the near band and has v + 72 lines.
        EXPECT_EQ(HScrollBuffer[first_band + 121].plane_b, -504);
        EXPECT_EQ(HScrollBuffer[223].plane_b,
                  int16_t(-(((500 << 16) + (h.v + 71) * 314880) >> 16)));
    }
}

TEST(Deform, CloudsDriftWhileTheCameraStands) {
    SetUpFirstZone(0, 1024, 0, 0); // v = 0: bands of 32, 16 and 16 lines from the top
    int16_t first[3] = {};
    for (int frame = 1; frame <= 8; ++frame) {
        Deform_FirstZone();
        first[0] = HScrollBuffer[0].plane_b;
        first[1] = HScrollBuffer[32].plane_b;
        first[2] = HScrollBuffer[48].plane_b;
        EXPECT_EQ(first[0], -frame);
        EXPECT_EQ(first[1], -(frame * 3 / 4));
        EXPECT_EQ(first[2], -(frame / 2));
        EXPECT_EQ(HScrollBuffer[64].plane_b, 0);
        EXPECT_EQ(HScrollBuffer[223].plane_b, 0);
    }
    // After 32,767 frames of drift the first band's offset passes the top of its 32 bits
    // and carries on from the bottom; the lines scroll on without a jump.
    DeformBandScroll1 = int32_t(32767) << 16;
    DeformBandScroll2 = int32_t(0x7FFFC000);
    DeformBandScroll3 = int32_t(0x7FFF8000);
    Deform_FirstZone();
    EXPECT_EQ(HScrollBuffer[0].plane_b, -32768);
    EXPECT_EQ(HScrollBuffer[32].plane_b, -32768);
    EXPECT_EQ(HScrollBuffer[48].plane_b, -32768);
    Deform_FirstZone();
    EXPECT_EQ(HScrollBuffer[0].plane_b, 32767);
}

TEST(Deform, LayersFollowTheCamera) {
    // 16 pixels right in one frame: layer 2 moves 8, layer 3 moves 6, and each asks for
    // its right column when it crosses a block boundary.
    SetUpFirstZone(1016, 500, 508, 381);
    CameraDeltaX = 16 * 256;
    Deform_FirstZone();
    EXPECT_EQ(Bg2CameraX, int32_t(516) << 16);
    EXPECT_EQ(Bg3CameraX, int32_t(387) << 16);
    EXPECT_EQ(Bg2RedrawFlags, 2); // 508 -> 516 crosses 512
    EXPECT_EQ(Bg3RedrawFlags, 2); // 381 -> 387 crosses 384
    CameraDeltaX = -16 * 256;
    Bg2RedrawFlags = Bg3RedrawFlags = 0;
    Deform_FirstZone();
    EXPECT_EQ(Bg2RedrawFlags, 1);
    EXPECT_EQ(Bg3RedrawFlags, 1);
    CameraDeltaX = 256; // one pixel: 3/8 and 1/2 pixel, fractions kept
    Bg2RedrawFlags = Bg3RedrawFlags = 0;
    Deform_FirstZone();
    EXPECT_EQ(Bg2CameraX, (int32_t(508) << 16) + 0x8000);
    EXPECT_EQ(Bg3CameraX, (int32_t(381) << 16) + 0x6000);
    EXPECT_EQ(Bg2RedrawFlags | Bg3RedrawFlags, 0);

    // The title screen keeps plane A still.
    GameMode = 1;
    Deform_FirstZone();
    for (const HScrollLine& h : HScrollBuffer)
        ASSERT_EQ(h.plane_a, 0);
}

TEST(Deform, PlainZonesScrollBothPlanesWhole) {
    Camera_Reset();
    CameraX = int32_t(777) << 16;
    Bg1CameraX = int32_t(55) << 16;
    Deform_Plain();
    for (const HScrollLine& h : HScrollBuffer) {
        ASSERT_EQ(h.plane_a, -777);
        ASSERT_EQ(h.plane_b, -55);
    }
}

} // namespace
