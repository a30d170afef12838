// The window host: SDL start-up and shutdown, the window, renderer and streaming
// texture every picture is shown through, frame pacing, the quit event and the
// keyboard. SDL is called from these files (and the desktop host built on them) only,
// all on the main thread.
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

// How the window is opened: its size in pixels and SDL window flags beyond
// SDL_WINDOW_HIDDEN. The game's window is 796×448 and has no further flags.
struct WindowShape {
    int width;
    int height;
    uint32_t flags;
};
extern const WindowShape GameWindowShape;

// Start-up, the main loop, and the shutdown after it; returns -1 (start-up failed).
int System_Run(const SystemConfigRecord& config);
// The same run with other start-up steps: init starts SDL (0 or -1), video_init opens
// the window and powers the VDP on (0 or -1). System_Run uses System_Init and VDP_Init.
int System_RunWith(const SystemConfigRecord& config, int (*init)(),
                   int (*video_init)(const SystemConfigRecord&));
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
// Render_Open with the game's window.
int Render_Init(const SystemConfigRecord& config);
// Window, icon, renderer and texture: 0, or -1 with "Render_Init: ..." on standard output.
int Render_Open(const char* title, const WindowShape& shape);
// Destroys texture, renderer and window, each only if it exists.
void Render_Shutdown();
// Paces to 60 frames per second, copies the picture into the texture and shows it.
void Render_Present(const uint32_t* picture);
// The pacing step of a present: on timer pacing, waits for the frame's time slot.
void Render_Pace();
// Copies the picture into the texture; on a failed lock the texture keeps the last one.
void Render_Upload(const uint32_t* picture);
// The presents per game frame: vsync_multiple, or 1 on timer pacing.
int Render_PresentCount();
// vsync_multiple for the refresh rate of the display the window is on (0 when the rate
// cannot be read).
int32_t Render_WindowVsyncMultiple();
// Drains the event queue up to a quit request; true if one was found.
bool System_PollEvents();
// The keyboard state as pad bits.
uint8_t Input_ReadKeyboard();
