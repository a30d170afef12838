// The desktop host: the window host of the game with a resizable window, whole-number
// scaling, fullscreen, more keys, gamepads, pause and a guarded quit. It runs the same
// core through the same SDL host pieces as zorvan; only pad bytes reach the game.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "platform/desktop/settings.h"
#include "platform/system_config.h"

// The host's own state beside SdlHost.
struct DesktopState {
    DesktopSettings settings; // keys, scale and fullscreen of this start
    bool paused;              // by P, Pause or Escape
    bool focus_lost;          // the window has lost the keyboard focus
    bool quit_armed;          // Escape was pressed at escape_tick; a second one quits
    uint32_t escape_tick;
    uint32_t paused_draws; // pictures drawn with the pause overlay, for tests
    const char* title;     // the window's title while the game runs
    char paused_title[96]; // and while it is paused by a key
};
extern DesktopState Desktop;

// A second Escape within this many milliseconds of the first quits.
constexpr uint32_t kQuitConfirmMs = 2000;

// Takes the settings of this start; call before Desktop_Run.
void Desktop_Configure(const DesktopSettings& settings);
// System_RunWith with the desktop's start-up steps; returns -1 (start-up failed).
int Desktop_Run(const SystemConfigRecord& config);
// SDL's video start-up as in System_Init, then the refusal to run without a display:
// when SDL chose its dummy or offscreen video driver without SDL_VIDEODRIVER naming it,
// "System_Init: ..." on standard output and -1. Gamepads are started too; without them
// the game runs on the keyboard alone.
int Desktop_SystemInit();
// The resizable window at the configured scale (fullscreen if configured), then the VDP's
// power-on registers and the desktop host's routines as the active host: 0, or -1.
int Desktop_VideoInit(const SystemConfigRecord& config);
// The quit path: closes the gamepads, then System_Shutdown.
void Desktop_Shutdown();
// Paces, uploads and shows the picture, scaled and centred on black.
void Desktop_Present(const uint32_t* picture);
// Draws the last picture again, dimmed when dim is set.
void Desktop_Show(bool dim);
// Handles one event; true if it ends the program.
bool Desktop_HandleEvent(const SDL_Event& event);
// Drains the event queue; while the game is paused, keeps drawing the dimmed picture
// and waiting for events instead of returning. True on a quit.
bool System_PollDesktopEvents();
// The window's title for the current state: while paused by a key it says how to go on.
const char* Desktop_Title();
// True while no game frame may run.
bool Desktop_Paused();
// Desktop fullscreen on or off; the present-sync choice is made again.
void Desktop_ToggleFullscreen();
// Makes the present-sync choice again for the display the window is now on.
void Desktop_UpdateVsync();
// The keyboard through the configured keys, plus every open gamepad, as pad bits.
uint8_t Desktop_ReadPad();
// The configured keys of a keyboard state array as pad bits; with alt_held, Enter and
// keypad Enter are left out (Alt+Enter switches fullscreen).
uint8_t Desktop_FoldKeys(const DesktopSettings& settings, const uint8_t* key_state, bool alt_held);
