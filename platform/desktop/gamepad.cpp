/*
 * Keeps a small table of open controllers and folds them into one byte of pad bits. Add and remove
 * events fill and empty its places, and Gamepad_Read goes through the filled ones, combining each
 * pad's stick directions with its buttons. Pads are recognised by joystick instance id, which
 * stays the same while a device is connected.
 */
#include "platform/desktop/gamepad.h"

#include "platform/input.h"

namespace {
// Null marks a free place.
SDL_GameController* Gamepads[kMaxGamepads];

struct ButtonBit {
    SDL_GameControllerButton button;
    uint8_t bit;
};
constexpr ButtonBit kButtonBits[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kPadRight},
    {SDL_CONTROLLER_BUTTON_A, kPadA},
    {SDL_CONTROLLER_BUTTON_B, kPadB},
    {SDL_CONTROLLER_BUTTON_X, kPadC},
    {SDL_CONTROLLER_BUTTON_START, kPadStart},
};

SDL_JoystickID InstanceOf(SDL_GameController* pad) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
}
} // namespace

void Gamepad_Added(int device_index) {
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
    int free_place = -1;
    // Counting down leaves the lowest free place in free_place, and all the places are checked for
    // a pad that is already open.
    for (int i = kMaxGamepads - 1; i >= 0; --i) {
        if (Gamepads[i] == nullptr)
            free_place = i;
        else if (InstanceOf(Gamepads[i]) == id)
            return;
    }
    if (free_place < 0 || !SDL_IsGameController(device_index)) return;
    // If SDL cannot open the pad it gives null, and the place simply stays free.
    Gamepads[free_place] = SDL_GameControllerOpen(device_index);
}

void Gamepad_Removed(SDL_JoystickID instance_id) {
    // The reference lets the table entry itself be cleared, so that no closed handle is read
    // later.
    for (SDL_GameController*& pad : Gamepads) {
        if (pad != nullptr && InstanceOf(pad) == instance_id) {
            SDL_GameControllerClose(pad);
            pad = nullptr;
        }
    }
}

void Gamepad_CloseAll() {
    for (SDL_GameController*& pad : Gamepads) {
        if (pad != nullptr) SDL_GameControllerClose(pad);
        pad = nullptr;
    }
}

uint8_t Gamepad_FoldStick(int x, int y) {
    uint8_t bits = 0;
    // The threshold is 10922: a value of 10922 is still centred, 10923 is right. The axes are
    // tested separately, so a diagonal sets two bits.
    if (x < -kStickDeadZone) bits |= kPadLeft;
    if (x > kStickDeadZone) bits |= kPadRight;
    if (y < -kStickDeadZone) bits |= kPadUp;
    if (y > kStickDeadZone) bits |= kPadDown;
    return bits;
}

uint8_t Gamepad_Fold(SDL_GameController* pad) {
    uint8_t bits = Gamepad_FoldStick(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                                     SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
    for (const ButtonBit& entry : kButtonBits) {
        if (SDL_GameControllerGetButton(pad, entry.button)) bits |= entry.bit;
    }
    return bits;
}

uint8_t Gamepad_Read() {
    uint8_t bits = 0;
    for (SDL_GameController* pad : Gamepads) {
        if (pad != nullptr) bits |= Gamepad_Fold(pad);
    }
    return bits;
}
