// The joypad: the keyboard folded into an eight-button pad byte once per frame, and
// the newly-pressed byte taken against the last value read. A second pad exists in
// the data model and never has a button down.
#pragma once
#include <cstdint>

// Pad byte bits. C sits above B.
constexpr uint8_t kPadUp = 0x01;
constexpr uint8_t kPadDown = 0x02;
constexpr uint8_t kPadLeft = 0x04;
constexpr uint8_t kPadRight = 0x08;
constexpr uint8_t kPadB = 0x10;
constexpr uint8_t kPadC = 0x20;
constexpr uint8_t kPadA = 0x40;
constexpr uint8_t kPadStart = 0x80;

extern uint8_t PadHeld;     // pad 1 buttons held in this frame
extern uint8_t PadPressed;  // pad 1 buttons held now but not at the previous read
extern uint8_t Pad2Held;    // pad 2 buttons held (always 0)
extern uint8_t Pad2Pressed; // pad 2 buttons newly pressed (always 0)

// The key behind each pad bit, by its keyboard scancode (physical key position).
struct KeyBinding {
    uint16_t scancode; // index into the keyboard state array
    uint8_t button;    // pad bit the key sets
};
constexpr int kKeyBindings = 8;
extern const KeyBinding KeyBindingTable[kKeyBindings];

// Folds a keyboard state array (one non-zero byte per held key, indexed by scancode)
// into the pad byte. Only the eight bound keys count; opposite directions may both be set.
uint8_t Input_FoldKeys(const uint8_t* key_state);
// The first pad: the host's keyboard as pad bits.
uint8_t Input_ReadPad1();
// The second pad: nothing is ever connected.
uint8_t Input_ReadPad2();
// Reads both pads; each pressed byte is the new value without the buttons held at the
// previous read. Run by the frame routines that read the pad.
void Input_UpdatePads();
