// The camera follow: each frame the camera chases the player (slot 0) within the act's
// limits, raises the redraw flags when it crosses a block boundary, moves the dynamic
// bottom limit and hands the scroll values to the frame routines.
#include "assets/format/fixed.h"
#include "game/level/camera.h"
#include "game/level/deform.h"
#include "game/level/level_draw.h"
#include "game/objects/object.h"
#include "platform/frame_interrupt.h"
#include "platform/game_main.h"

namespace {
constexpr int16_t kFollowLeft = 183;  // screen column the player may not pass leftwards
constexpr int16_t kFollowWidth = 16;  // columns 183..198 in which the camera stays
constexpr int16_t kFollowStep = 16;   // fastest rightward follow per frame
constexpr int16_t kWrapHeight = 2048; // the layout repeats every 8 chunk rows

ObjectSlot& Player() {
    return ObjectTable[0];
}

// The left limit is applied only when the camera moves left and the right limit only
// when it moves right, so a camera placed outside its limits at level start stays
// there until it moves towards them.
void FollowX() {
    ObjectSlot& player = Player();
    const int16_t old = Fixed_Whole(CameraX);
    const int16_t d = int16_t(player.x_pos() - old - kFollowLeft);
    int16_t now;
    if (d < 0) {
        // Left of the window: catch up at once, no speed cap.
        now = int16_t(player.x_pos() - kFollowLeft);
        if (now < int16_t(LimitLeft)) now = int16_t(LimitLeft);
    } else if (int16_t(d - kFollowWidth) < 0) {
        now = old;
    } else {
        int16_t step = int16_t(d - kFollowWidth);
        if (step > kFollowStep) step = kFollowStep;
        now = int16_t(old + step);
        if (now >= int16_t(LimitRight)) now = int16_t(LimitRight);
    }
    CameraX = Fixed_WithWhole(CameraX, now);
    CameraDeltaX = int16_t((now - old) * 256);
    if ((now & 0x10) == FgEdgeMarkX) {
        FgEdgeMarkX ^= 0x10;
        FgRedrawFlags = now < old ? 4 : 8;
    }
}

// The tall acts repeat every 2048 pixels: the camera's old position (a), the player
// and the far background jump with the camera.
void WrapVertically(int16_t& a, int16_t wrapped_a) {
    a = wrapped_a;
    CameraY = Fixed_WithWhole(CameraY, a);
    ObjectSlot& player = Player();
    player.set_y_pos(int16_t(player.y_pos() & 0x7FF));
    Bg1CameraY = Fixed_WithWhole(Bg1CameraY, int16_t(Fixed_Whole(Bg1CameraY) & 0x3FF));
}
} // namespace

void Camera_FollowY() {
    ObjectSlot& player = Player();
    int16_t a = Fixed_Whole(CameraY);
    int16_t dy = int16_t(player.y_pos() - a);
    if (player.status & kStatusRolling) dy = int16_t(dy - 5);

    int32_t candidate;
    bool down;
    bool moved = true;
    int16_t r = 0;
    int16_t speed = 16;
    if (player.status & kStatusAirborne) {
        const int16_t u = int16_t(dy - int16_t(CameraFocusY));
        if (u >= -32 && u < 32) {
            moved = false;
        } else {
            r = int16_t(u < -32 ? u + 32 : u - 32);
        }
    } else {
        r = int16_t(dy - int16_t(CameraFocusY));
        if (r == 0) {
            moved = false;
        } else if (CameraFocusY == 96) {
            const int16_t v = player.ground_vel;
            speed = (v < 0 ? -v : v) >= 0x800 ? 16 : 6;
        } else {
            speed = 2; // looking up or down
        }
    }

    if (moved) {
        if (r > speed) {
            candidate = int32_t(uint32_t(CameraY) + (uint32_t(speed) << 16));
            down = true;
        } else if (r < -speed) {
            candidate = int32_t(uint32_t(CameraY) - (uint32_t(speed) << 16));
            down = false;
        } else {
            candidate = int32_t(uint32_t(uint16_t(a + r)) << 16);
            down = r >= 0;
        }
    } else {
        // Nothing to follow; only a moved bottom limit makes the camera re-check it.
        if (BottomLimitMoved == 0) return;
        // The limit moved under a still camera: re-apply it.
        BottomLimitMoved = 0;
        candidate = int32_t(uint32_t(uint16_t(a)) << 16);
        down = true;
    }

    int16_t c = Fixed_Whole(candidate);
    if (down) {
        if (c >= int16_t(LimitBottom)) {
            if (int16_t(c - kWrapHeight) < 0) {
                c = int16_t(LimitBottom);
            } else {
                c = int16_t(c - kWrapHeight);
                WrapVertically(a, int16_t(a - kWrapHeight));
            }
        }
    } else if (c <= LimitTop) {
        if (c > -256) {
            c = LimitTop;
        } else {
            c = int16_t(c & 0x7FF);
            WrapVertically(a, int16_t(a & 0x7FF));
        }
    }
    CameraY = Fixed_WithWhole(candidate, c);
    if ((c & 0x10) == FgEdgeMarkY) {
        FgEdgeMarkY ^= 0x10;
        FgRedrawFlags |= c < a ? 1 : 2;
    }
}

void Camera_UpdateBottomLimit() {
    const uint16_t x = uint16_t(Fixed_Whole(CameraX));
    if (ZoneAct == 0x0000) {
        LimitBottomTarget = x < 5977 ? 768 : 1024;
    } else if (ZoneAct == 0x0001) {
        LimitBottomTarget = x < 3753 ? 768 : x < 5593 ? 512 : x < 7481 ? 1024 : 768;
    }
    const uint16_t t = LimitBottomTarget;
    const uint16_t b = LimitBottom;
    const uint16_t y = uint16_t(Fixed_Whole(CameraY));
    if (int16_t(t - b) < 0) {
        // Rising: a camera below the new limit is pulled up 2 pixels a frame.
        if (y > t) {
            LimitBottom = uint16_t((y & ~1u) - 2);
        } else {
            LimitBottom = uint16_t(b - 2);
        }
        BottomLimitMoved = 1;
    } else if (t != b) {
        // Sinking: a falling player drags the camera down faster.
        const bool falling = (Player().status & kStatusAirborne) != 0;
        LimitBottom = uint16_t(b + (uint16_t(y + 8) >= b && falling ? 8 : 2));
        BottomLimitMoved = 1;
    }
}

void Camera_Update() {
    FgRedrawFlags = 0;
    Bg2RedrawFlags = 0;
    Bg3RedrawFlags = 0;
    FollowX();
    Camera_FollowY();
    Camera_UpdateBottomLimit();
    VScrollA = Fixed_Whole(CameraY);
    VScrollB = Fixed_Whole(Bg1CameraY);
    DeformRoutineTable[ZoneAct >> 8]();
}

void Camera_InitBackground(int16_t x, int16_t y) {
    Bg1CameraY = Fixed_WithWhole(Bg1CameraY, y);
    Bg2CameraY = Fixed_WithWhole(Bg2CameraY, y);
    Bg1CameraX = Fixed_WithWhole(Bg1CameraX, x);
    Bg2CameraX = Fixed_WithWhole(Bg2CameraX, x);
    Bg3CameraX = Fixed_WithWhole(Bg3CameraX, x);
    const uint8_t zone = uint8_t(ZoneAct >> 8);
    if (zone == 0 || zone == 6) {
        // The first zone's background starts at its top-left; only the two parallax
        // layers that draw by column follow the camera.
        Bg1CameraX = 0;
        Bg1CameraY = 0;
        Bg2CameraY = 0;
        Bg3CameraY = 0;
        DeformBandScroll1 = 0;
        DeformBandScroll2 = 0;
        DeformBandScroll3 = 0;
    }
}

void Camera_Reset() {
    CameraX = CameraY = 0;
    CameraDeltaX = 0;
    Bg1CameraX = Bg1CameraY = Bg2CameraX = Bg2CameraY = Bg3CameraX = Bg3CameraY = 0;
    FgEdgeMarkX = FgEdgeMarkY = 0;
    Bg2EdgeMarkX = Bg3EdgeMarkX = 0;
    FgRedrawFlags = Bg2RedrawFlags = Bg3RedrawFlags = 0;
    DeformBandScroll1 = DeformBandScroll2 = DeformBandScroll3 = 0;
    BottomLimitMoved = 0;
}
