// An in-process host for the screen tests: it counts the pictures presented, runs a hook
// after each one, and holds the pad bits `keys` (Start unless a test says otherwise)
// during the listed frames. The pad is read inside the frame being built, before that
// frame is presented, so frame f (counted from 1) sees the keys when f is listed.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/host.h"

struct ScriptedHost {
    static inline int frame;                     // pictures presented so far
    static inline std::vector<int> start_frames; // frames that see `keys` held
    static inline uint8_t keys;
    static inline std::function<void(int)> on_present; // after each picture, with its number

    // Installs the host, puts game RAM and the VDP in their power-on state and resets the
    // game's video state, as Game_Main does first.
    ScriptedHost();
    ~ScriptedHost();

  private:
    Host saved_;
};
