// The player: object id 1, always in slot 0 of the object table during a level. Its
// routine reads the pad, moves the player along the terrain, animates it, loads the
// patterns of its current frame and carries the hurt, death and restart states.
#pragma once
#include <cstdint>

#include "game/objects/object.h"

// The player's routine numbers.
constexpr uint8_t kPlayerRoutineStart = 0;
constexpr uint8_t kPlayerRoutineControl = 2;
constexpr uint8_t kPlayerRoutineHurt = 4;    // thrown back after a hit
constexpr uint8_t kPlayerRoutineDying = 6;   // falling off the screen
constexpr uint8_t kPlayerRoutineWaiting = 8; // invisible, counting down to the restart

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

constexpr uint16_t kPlayerArtTile = 0x0780; // the patterns at VRAM 0xF000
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
