// The seam between the game core and the program that hosts it. The core never calls
// SDL; it calls these few routines, which the SDL host and the headless host install.
#pragma once
#include <cstdint>

struct Host {
    // Shows one finished picture: 224 rows of 398 RGBA8888 pixels, rows 462 pixels
    // apart. The SDL host paces to 60 frames per second here; the headless host does not.
    void (*present)(const uint32_t* picture);
    // Drains pending events; true if a quit request was among them.
    bool (*poll_events)();
    // Releases the host's resources before the process ends after a quit.
    void (*shutdown)();
    // The keyboard as pad bits (7 Start, 6 A, 5 C, 4 B, 3 Right, 2 Left, 1 Down, 0 Up).
    uint8_t (*read_keys)();
    // Whether the picture of the frame about to be rasterized will be looked at. Null (as
    // in the window hosts) means always; a frame nobody looks at skips the pixel work.
    bool (*wants_picture)();
};

// The host that runs the core; set before Game_Main starts.
extern Host ActiveHost;
