// The window's event queue and the keyboard. The keyboard state array is kept up to
// date by SDL while System_PollEvents pumps events at the end of every frame, so the
// pad read of a frame sees the keys as they were when the previous frame ended.
#include "platform/input.h"
#include "platform/sdl/sdl_host.h"

namespace {
struct KeyBinding {
    SDL_Scancode scancode; // physical key position
    uint8_t button;        // pad bit it sets
};

constexpr KeyBinding KeyBindingTable[] = {
    {SDL_SCANCODE_RETURN, kPadStart}, {SDL_SCANCODE_A, kPadA},
    {SDL_SCANCODE_D, kPadC},          {SDL_SCANCODE_S, kPadB},
    {SDL_SCANCODE_RIGHT, kPadRight},  {SDL_SCANCODE_LEFT, kPadLeft},
    {SDL_SCANCODE_DOWN, kPadDown},    {SDL_SCANCODE_UP, kPadUp},
};
} // namespace

bool System_PollEvents() {
    // Stops at the quit request; whatever is queued behind it stays queued.
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) return true;
    }
    return false;
}

uint8_t Input_ReadKeyboard() {
    // Opposite directions may both be down; the game copes.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    uint8_t pad = 0;
    for (const KeyBinding& binding : KeyBindingTable) {
        if (keys[binding.scancode] != 0) pad |= binding.button;
    }
    return pad;
}
