// The windowless host: runs the same game core as the window host, one frame per
// VDP_RenderFrame, numbered from 1, without sleeping. The keys a script gives frame F
// are what the pad read inside frame F's frame routine sees, so the game logic that
// runs after frame F acts on them; the picture of frame F was rasterized before that
// read and shows the state the game built before frame F.
#pragma once
#include <cstdint>

#include "platform/headless/headless_options.h"

// FNV-1a 64-bit over the visible 398×224 pixels of a picture (rows 462 pixels apart),
// each 32-bit pixel's bytes in host order, row by row.
uint64_t Headless_HashPicture(const uint32_t* picture);
// Checks every output path, opens the trace, installs the host and runs the game from
// power-on. Ends the process: 0 after the last frame or the quit event, 1 if an output
// cannot be written (a partial trace is discarded), 2 if an output path is unusable
// (before the first frame).
[[noreturn]] void Headless_Run(const HeadlessOptions& options);
