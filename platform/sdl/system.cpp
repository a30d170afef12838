// Start-up and shutdown of the window host, and the outermost control flow: the game's
// main loop runs between them and never returns; the process ends in the frame loop on
// a quit event (status 0) or here after a failed start-up (status -1).
#include <cstdio>

#include "platform/host.h"
#include "platform/sdl/sdl_host.h"
#include "vdp/vdp.h"

int System_Run(const SystemConfigRecord& config) {
    return System_RunWith(config, System_Init, VDP_Init);
}

int System_RunWith(const SystemConfigRecord& config, int (*init)(),
                   int (*video_init)(const SystemConfigRecord&)) {
    int result = init();
    if (result == 0) result = video_init(config);
    if (result == 0) config.main_loop();
    VDP_Shutdown();
    System_Quit();
    return result;
}

int System_Init() {
    // SDL's default signal handling turns SIGINT and SIGTERM into a quit event, so a
    // terminated game leaves through the same path as a closed window.
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::printf("System_Init: %s\n", SDL_GetError());
        return -1;
    }
    return 0;
}

void System_Quit() {
    SDL_Quit();
}

void System_Shutdown() {
    VDP_Shutdown();
    System_Quit();
}

int VDP_Init(const SystemConfigRecord& config) {
    if (Render_Init(config) != 0) return -1;
    VDP_ResetRegisters(config.raster_callback, config.frame_callback);
    ActiveHost = {Render_Present, System_PollEvents, System_Shutdown, Input_ReadKeyboard, nullptr};
    return 0;
}

void VDP_Shutdown() {
    Render_Shutdown();
}
