// The intro's running actor: after a long wait it runs in from the left at 4 pixels a
// frame, stops at its mark and keeps running on the spot; from its first frame on it
// rotates the four greens of its speed stripes every 8 frames.
#include "assets/data/screens_data.h"
#include "game/objects/object_kind.h"
#include "game/palette/palette.h"
#include "game/screens/intro.h"
#include "game/screens/intro_vars.h"
#include "platform/vram_map.h"

namespace {

constexpr int16_t kStopX = 262;
constexpr uint16_t kFrameStep = 0x40; // a new run frame every 4 frames
constexpr int kRunFrames = 6;
constexpr int kStripeFirst = 52; // line 3, colours 4..7

enum : uint8_t { kSetUp = 0, kRun = 2, kOnTheSpot = 4 };

constexpr ObjectKind kIntroRunner = {
    .mappings = IntroRunnerMappings,
    .art_tile = VramMap_ArtTile(kVramIntroRunnerArt, 3),
    .priority = 0x20, // display level 0
};
static_assert(kIntroRunner.art_tile == 0x6400);

constexpr int16_t kRunSpeed = 0x400;
constexpr int16_t kStartY = 222;
constexpr int16_t kWaitFrames = 182;

void IntroRunner_Start(ObjectSlot* s, IntroRunnerVars& v) {
    s->routine = kRun;
    s->x_vel = kRunSpeed;
    v.delay = kWaitFrames;
}

void IntroRunner_StopAtMark(ObjectSlot* s) {
    s->routine = kOnTheSpot;
    s->x_vel = 0;
    s->set_screen_x(kStopX);
}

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
        Obj_SetUpKind(s, kIntroRunner);
        s->set_screen_x(0);
        s->set_screen_y(kStartY);
        IntroRunner_Start(s, v);
    }
    if (v.delay != 0) {
        v.delay -= 1;
        return;
    }
    if (s->routine <= kRun && s->screen_x() >= kStopX) IntroRunner_StopAtMark(s);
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
