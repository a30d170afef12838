// The pad bytes of game RAM and their per-frame update. The newly-pressed byte is taken
// against the last value read, not the previous frame, so a key held through a frame
// without a pad read still shows as pressed at the next read.
#include "platform/input.h"

#include "platform/host.h"

uint8_t PadHeld;
uint8_t PadPressed;
uint8_t Pad2Held;
uint8_t Pad2Pressed;

uint8_t Input_ReadPad1() {
    return ActiveHost.read_keys();
}

uint8_t Input_ReadPad2() {
    return 0;
}

void Input_UpdatePads() {
    uint8_t held = Input_ReadPad1();
    PadPressed = held & uint8_t(~PadHeld);
    PadHeld = held;
    held = Input_ReadPad2();
    Pad2Pressed = held & uint8_t(~Pad2Held);
    Pad2Held = held;
}
