// The window host: SDL start-up and shutdown, the window, renderer and streaming
// texture every picture is shown through, frame pacing, the quit event and the
// keyboard. SDL is called from these files only, all on the main thread.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "platform/system_config.h"

// The platform objects and the pacing state.
struct HostState {
    SDL_Window* window;     // null until created
    SDL_Renderer* renderer; // null until created
    SDL_Texture* texture;   // null until created; 398×224 streaming RGBA8888
    int32_t vsync_multiple; // presents per game frame on a 60 Hz multiple; 0 = timer pacing
    uint32_t pace_index;    // frames paced so far
    uint32_t last_tick;     // millisecond time of the last schedule point
};

// The one window host of the process.
extern HostState SdlHost;

// Start-up, the main loop, and the shutdown after it; returns -1 (start-up failed).
int System_Run(const SystemConfigRecord& config);
// Starts SDL's video subsystem: 0, or -1 with "System_Init: ..." on standard output.
int System_Init();
// Shuts SDL down.
void System_Quit();
// The quit path of the frame loop: VDP_Shutdown, then System_Quit.
void System_Shutdown();
// Render_Init, then the VDP's power-on registers and callbacks: 0, or -1.
int VDP_Init(const SystemConfigRecord& config);
// Render_Shutdown.
void VDP_Shutdown();
// Window, icon, renderer and texture: 0, or -1 with "Render_Init: ..." on standard output.
int Render_Init(const SystemConfigRecord& config);
// Destroys texture, renderer and window, each only if it exists.
void Render_Shutdown();
// Paces to 60 frames per second, copies the picture into the texture and shows it.
void Render_Present(const uint32_t* picture);
// Drains the event queue up to a quit request; true if one was found.
bool System_PollEvents();
// The keyboard state as pad bits.
uint8_t Input_ReadKeyboard();
