// The intro's running actor: after a long wait it runs in from the left at 4 pixels a
// frame, stops at its mark and keeps running on the spot; from its first frame on it
// rotates the four greens of its speed stripes every 8 frames.
#include "assets/data/screens_data.h"
#include "game/palette/palette.h"
#include "game/screens/intro.h"
#include "game/screens/intro_vars.h"

namespace {

constexpr int16_t kStopX = 262;
constexpr uint16_t kFrameStep = 0x40; // a new run frame every 4 frames
constexpr int kRunFrames = 6;
constexpr int kStripeFirst = 52; // line 3, colours 4..7

enum : uint8_t { kSetUp = 0, kRun = 2, kOnTheSpot = 4 };

void IntroRunner_RotateStripes() {
    uint16_t first = Palette[kStripeFirst];
    for (int i = 0; i < 3; i++)
        Palette[kStripeFirst + i] = Palette[kStripeFirst + i + 1];
    Palette[kStripeFirst + 3] = first;
}

} // namespace

void IntroRunner_Update(ObjectSlot* s) {
    IntroRunnerVars v(*s);
    if (s->routine == kSetUp) {
        s->id = 1;
        s->x_vel = 0x400;
        s->art_tile = 0x6400; // line 3, pattern 0x400
        s->set_screen_x(0);
        s->set_screen_y(222);
        s->mappings = IntroRunnerMappings;
        s->priority = 0x20;
        v.delay = 182;
        s->routine = kRun;
    }
    if (v.delay != 0) {
        v.delay -= 1;
        return;
    }
    if (s->routine <= kRun && s->screen_x() >= kStopX) {
        s->routine = kOnTheSpot;
        s->x_vel = 0;
        s->set_screen_x(kStopX);
    }
    v.anim_count += kFrameStep;
    s->frame = static_cast<uint8_t>(v.anim_count >> 8);
    if (s->frame == kRunFrames) {
        v.anim_count = 0;
        s->frame = 0;
    }
    if (IntroFrame % 8 == 0) IntroRunner_RotateStripes();
    IntroActor_Move(s);
    Obj_Display(s);
}
