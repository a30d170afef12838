// The player: object id 1, always in slot 0 of the object table during a level. Its
// routine reads the pad, moves the player along the terrain, animates it, loads the
// patterns of its current frame and carries the hurt, death and restart states.
#pragma once
#include <cstdint>

#include "game/objects/object.h"
#include "platform/vram_map.h"

// The player's routine numbers.
enum PlayerRoutine : uint8_t {
    kPlayerRoutineStart = 0,
    kPlayerRoutineControl = 2,
    kPlayerRoutineHurt = 4,    // thrown back after a hit
    kPlayerRoutineDying = 6,   // falling off the screen
    kPlayerRoutineWaiting = 8, // invisible, counting down to the restart
};

// Pad bits as the player reads them in PlayerInputHeld / PlayerInputPressed.
constexpr uint8_t kPlayerInputUp = 0x01;
constexpr uint8_t kPlayerInputDown = 0x02;
constexpr uint8_t kPlayerInputLeft = 0x04;
constexpr uint8_t kPlayerInputRight = 0x08;
constexpr uint8_t kPlayerInputJump = 0x70; // A, B or C
constexpr uint8_t kPlayerInputA = 0x40;
constexpr uint8_t kPlayerInputStart = 0x80;

// Terrain probe radii: standing, and rolled into a ball.
constexpr int8_t kPlayerXRadius = 9;
constexpr int8_t kPlayerYRadius = 19;
constexpr int8_t kPlayerRollXRadius = 7;
constexpr int8_t kPlayerRollYRadius = 14;

// Animation numbers the game starts.
constexpr uint8_t kPlayerAnimWalk = 0;
constexpr uint8_t kPlayerAnimRun = 1; // also restarts the walk when set by solid objects
constexpr uint8_t kPlayerAnimRoll = 2;
constexpr uint8_t kPlayerAnimFastRoll = 3;
constexpr uint8_t kPlayerAnimPush = 4;
constexpr uint8_t kPlayerAnimStand = 5;
constexpr uint8_t kPlayerAnimBalance = 6;
constexpr uint8_t kPlayerAnimLookUp = 7;
constexpr uint8_t kPlayerAnimDuck = 8;
constexpr uint8_t kPlayerAnimSkid = 13;
constexpr uint8_t kPlayerAnimSpring = 16;
constexpr uint8_t kPlayerAnimDeath = 24;
constexpr uint8_t kPlayerAnimHurt = 26;

// The current frame's patterns, which the level frame routine uploads.
constexpr uint16_t kPlayerArtTile = VramMap_ArtTile(kVramPlayerArt);
static_assert(kPlayerArtTile == 0x0780);
constexpr uint16_t kPlayerInvulnFrames = 120;

// The player's scratch fields. Byte 2 (the placement subtype) is left alone.
struct PlayerVars : ScratchView {
    using ScratchView::ScratchView;
    ScratchField<uint16_t, 0> invuln_time{slot};  // flashing frames after a hit
    ScratchField<uint16_t, 4> restart_time{slot}; // frames until the restart after a death
    ScratchField<uint16_t, 6> control_lock{slot}; // frames left and right are ignored on the ground
    ScratchField<uint8_t, 8> floor_angle_1{slot}; // PrimaryAngle after the frame's movement
    ScratchField<uint8_t, 9> floor_angle_2{slot}; // SecondaryAngle after the frame's movement
    ScratchField<uint8_t, 10> jumping{slot};      // 1: this airborne phase began with a jump
    ScratchField<uint8_t, 11> standing_slot{slot}; // object stood on while status bit 3 is set
};

// The pad as the player saw it in its last control frame (bit 7 Start, 6 A, 5 C,
// 4 B, 3 Right, 2 Left, 1 Down, 0 Up).
extern uint8_t PlayerInputHeld;
extern uint8_t PlayerInputPressed;
// Running speeds, set when the player starts (8.8 pixels per frame).
extern int16_t PlayerTopSpeed;
extern int16_t PlayerAcceleration; // gained per frame while a direction is held; walking friction
extern int16_t PlayerDeceleration; // braking per frame when pressing against the motion
// The frame whose patterns are in PlayerArtBuffer; the level start clears it.
extern uint8_t PlayerLastArtFrame;

// ZoneAct of the level after each one, by zone * 4 + (act AND 3): the act skip.
extern const uint16_t NextLevelTable[32];

// The routine of object id 1.
void Player_Main(ObjectSlot* slot);
// A harmful touch by `hurter`: loses the rings (or the life when there are none) and
// throws the player back. Does nothing while the player flashes. Returns -1.
int Player_Hurt(ObjectSlot* slot, ObjectSlot* hurter);
// Starts the death: the player jumps up and falls off the screen. Returns -1.
int Player_Kill(ObjectSlot* slot);
// Back on the ground (terrain, platforms, solid objects): ends the jump and the roll.
void Player_ResetOnLanding(ObjectSlot* slot);
// Keeps the player between the left and right limits and kills it below the bottom.
void Player_CheckBoundaries(ObjectSlot* slot);

// Into the ball (rolling radii, the roll animation) and out of it (standing radii);
// the centre moves so that the feet stay where they are.
void Player_Curl(ObjectSlot* slot);
void Player_Uncurl(ObjectSlot* slot);

// Movement physics (player_physics.cpp), in the order the control state calls them.
// Starts a jump when a jump button was pressed and the head has room; true when it
// did (the rest of this frame's ground movement is skipped).
bool Player_Jump(ObjectSlot* slot);
// The slope's pull on ground_vel before the ground routines: walking, and rolling
// (downhill in full, uphill a quarter).
void Player_WalkSlope(ObjectSlot* slot);
void Player_RollSlope(ObjectSlot* slot);
// Walking: pad, braking, skid, friction, standing, balancing and looking up or
// down, then the velocity from ground_vel and the stop at a wall ahead.
void Player_GroundMove(ObjectSlot* slot);
// Down alone while walking fast enough curls the player into a ball.
void Player_StartRoll(ObjectSlot* slot);
// Rolling: braking only, roll friction, standing up at 0, the capped velocity and
// the wall stop.
void Player_RollMove(ObjectSlot* slot);
// Airborne, first: releasing the jump button cuts the rise; other rises are capped.
void Player_JumpHeight(ObjectSlot* slot);
// Airborne: steering, the camera focus back to rest and the drag near a jump's top.
void Player_AirControl(ObjectSlot* slot);

// Terrain response (player_terrain.cpp). On the ground after the move: follows the
// surface in the player's orientation, updates angle, falls off when it drops away.
void Player_GroundCollision(ObjectSlot* slot);
// Airborne or hurt after the move: stops at walls and ceilings, lands on floors and
// sloped ceilings and turns the velocity into ground speed.
void Player_AirCollision(ObjectSlot* slot);

// Animation and patterns (player_anim.cpp). Steps the player's animation: speed-set
// rates for walking, running, rolling and pushing, angle-chosen walking sets.
void Player_Animate(ObjectSlot* slot);
// Advances one step in `script` (a script of PlayerAnimTable).
void Player_AnimStep(ObjectSlot* slot, const uint8_t* script);
// Copies the patterns of the current frame into PlayerArtBuffer for the next frame
// routine to upload, when the frame differs from the one already there.
void Player_LoadFrameArt(ObjectSlot* slot);
