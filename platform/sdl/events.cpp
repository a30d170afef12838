// The window's event queue and the keyboard. The keyboard state array is kept up to
// date by SDL while System_PollEvents pumps events at the end of every frame, so the
// pad read of a frame sees the keys as they were when the previous frame ended.
#include "platform/input.h"
#include "platform/sdl/sdl_host.h"

// The pad's key table holds SDL's scancode numbers.
static_assert(SDL_SCANCODE_RETURN == 40 && SDL_SCANCODE_A == 4 && SDL_SCANCODE_D == 7 &&
              SDL_SCANCODE_S == 22 && SDL_SCANCODE_RIGHT == 79 && SDL_SCANCODE_LEFT == 80 &&
              SDL_SCANCODE_DOWN == 81 && SDL_SCANCODE_UP == 82);

bool System_PollEvents() {
    // Stops at the quit request; whatever is queued behind it stays queued.
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) return true;
    }
    return false;
}

uint8_t Input_ReadKeyboard() {
    return Input_FoldKeys(SDL_GetKeyboardState(nullptr));
}
