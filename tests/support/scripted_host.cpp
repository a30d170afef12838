/*
 * Swaps a scripted host into ActiveHost for the object's lifetime, then puts the old one back. The
 * callbacks capture nothing, so the script they share lives in static members.
 */
#include "scripted_host.h"

#include "platform/frame_interrupt.h"
#include "platform/game_main.h"
#include "platform/input.h"
#include "power_on.h"
#include "vdp/vdp.h"

ScriptedHost::ScriptedHost() : saved_(ActiveHost) {
    frame = 0;
    start_frames.clear();
    keys = kPadStart;
    on_present = nullptr;
    ActiveHost = {[](const uint32_t*) {
                      ++frame;
                      if (on_present) on_present(frame);
                  },
                  [] { return false; }, [] {},
                  [] {
                      // With 87 pictures presented, the one being built is 88.
                      for (int f : start_frames)
                          if (f == frame + 1) return keys;
                      return uint8_t(0);
                  },
                  nullptr};
    PowerOn();
    Game_ResetVideo();
}

ScriptedHost::~ScriptedHost() {
    ActiveHost = saved_;
}
