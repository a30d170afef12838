// The level camera: the level position shown at the top-left picture pixel, the
// background layer cameras, the per-act limits and the follow that keeps the player
// (object slot 0) in view. The frame routines snapshot CameraX/CameraY for edge drawing.
#pragma once
#include <cstdint>

extern int32_t CameraX;      // 16.16 level pixels; the horizontal follow writes whole pixels
extern int32_t CameraY;      // 16.16 level pixels
extern int16_t CameraDeltaX; // last horizontal movement of CameraX in 1/256 pixel

// Background layer cameras (16.16): layer 1 is drawn once, layers 2 and 3 scroll by
// their own share of the camera's movement.
extern int32_t Bg1CameraX;
extern int32_t Bg1CameraY;
extern int32_t Bg2CameraX;
extern int32_t Bg2CameraY;
extern int32_t Bg3CameraX;
extern int32_t Bg3CameraY;

// Complement of bit 4 of the camera's integer x (y) at its last 16-pixel crossing.
extern uint8_t FgEdgeMarkX;
extern uint8_t FgEdgeMarkY;

// The camera's range. Left, right and bottom are compared as signed 16-bit values
// against the camera (every stored limit is below 32768).
extern uint16_t LimitLeft;
extern uint16_t LimitRight;
extern int16_t LimitTop; // -256 in the acts that wrap vertically
extern uint16_t LimitBottom;
extern uint16_t LimitBottomTarget; // value LimitBottom moves towards
extern uint8_t BottomLimitMoved;   // the next vertical follow re-applies the limits
extern uint16_t CameraFocusY;      // screen line the vertical follow keeps the player on

// The per-frame camera: follows slot 0, raises redraw flags, moves the bottom limit,
// sets the vertical scroll values and runs the zone's deformation routine.
void Camera_Update();
// The vertical follow with the limits and the vertical wrap of the tall acts.
void Camera_FollowY();
// Moves LimitBottom towards the act's target, which some acts change with CameraX.
void Camera_UpdateBottomLimit();
// Places the background cameras for a camera at (x, y) at level start.
void Camera_InitBackground(int16_t x, int16_t y);
// Zeroes every camera variable, edge mark and redraw flag (level start).
void Camera_Reset();
