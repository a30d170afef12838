// The pad bytes of game RAM, the keys behind the pad bits (the window host folds its
// keyboard state through them) and the per-frame update. The newly-pressed byte is taken
// against the last value read, not the previous frame, so a key held through a frame
// without a pad read still shows as pressed at the next read.
#include "platform/input.h"

#include "platform/game_ram.h"
#include "platform/host.h"

GAME_RAM uint8_t PadHeld;
GAME_RAM uint8_t PadPressed;
GAME_RAM uint8_t Pad2Held;
GAME_RAM uint8_t Pad2Pressed;

// Enter is Start; A, S and D are the buttons A, B and C; the arrows are the directions.
const KeyBinding KeyBindingTable[kKeyBindings] = {
    {40, kPadStart}, {4, kPadA},     {7, kPadC},     {22, kPadB},
    {79, kPadRight}, {80, kPadLeft}, {81, kPadDown}, {82, kPadUp},
};

uint8_t Input_FoldKeys(const uint8_t* key_state) {
    uint8_t pad = 0;
    for (const KeyBinding& binding : KeyBindingTable) {
        if (key_state[binding.scancode] != 0) pad |= binding.button;
    }
    return pad;
}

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
