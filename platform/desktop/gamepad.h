// Gamepads through SDL's game controller API, plugged in and out while the game runs:
// the d-pad and the left stick are the arrows, the south, east and west face buttons
// are A, B and C, Start is Start. Up to four pads are read at once; their buttons add up.
#pragma once
#include <SDL.h>

#include <cstdint>

constexpr int kMaxGamepads = 4;
// A stick pushed further than a third of its travel counts as a direction.
constexpr int kStickDeadZone = 32767 / 3;

// Opens the game controller at device_index (SDL_CONTROLLERDEVICEADDED) unless it is
// already open or all places are taken.
void Gamepad_Added(int device_index);
// Closes the pad with this joystick instance id (SDL_CONTROLLERDEVICEREMOVED).
void Gamepad_Removed(SDL_JoystickID instance_id);
// Closes every pad.
void Gamepad_CloseAll();
// The open pads' buttons as pad bits.
uint8_t Gamepad_Read();
// One pad's buttons and stick as pad bits.
uint8_t Gamepad_Fold(SDL_GameController* pad);
// The directions of a stick position (x right, y down, -32768..32767).
uint8_t Gamepad_FoldStick(int x, int y);
