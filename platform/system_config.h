// The binding between the host that starts the program and the game: which loop it
// runs and which callbacks the VDP gets. The same record serves both hosts.
#pragma once

struct SystemConfigRecord {
    void (*main_loop)();       // never returns
    void (*raster_callback)(); // run by the VDP at the raster split
    void (*frame_callback)();  // run by the VDP after each rasterized frame
    const char* window_title;
};

extern const SystemConfigRecord SystemConfig;

// The raster split callback of this program: nothing changes mid-picture.
void System_RasterNoop();
