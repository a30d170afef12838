// The intro's large actor: a picture in plane B that moves with plane B's scroll
// values. It waits, flies in from the left turning through its four frames, rams the
// small actors, bounces back up and lands, spins down and finally swaps two of its
// colours. Every frame of flight it clears its corner of plane B and redraws itself.
#include "assets/art_queue.h"
#include "assets/data/screens_data.h"
#include "game/level/level_load.h"
#include "game/palette/palette.h"
#include "game/screens/intro.h"
#include "game/screens/intro_vars.h"
#include "platform/frame_interrupt.h"
#include "platform/vram_map.h"
#include "vdp/vdp.h"

namespace {

// Where each frame's map lies in the unpacked maps and where it goes in plane B.
struct IntroBigActorFrame {
    uint16_t offset; // into the maps, unpacked at DecompBuffer + 0x4000
    uint16_t vram;
    uint8_t width; // cells
    uint8_t height;
};

constexpr IntroBigActorFrame IntroBigActorFrames[4] = {
    {0x000, 0xE104, 12, 12}, // plane B row 2, column 2
    {0x120, 0xE000, 16, 16},
    {0x320, 0xE000, 17, 17},
    {0x562, 0xE000, 16, 16},
};

// The four maps lie back to back: 12 x 12, 16 x 16, 17 x 17 and 16 x 16 words.
constexpr int MapEnd(int f) {
    return IntroBigActorFrames[f].offset +
           IntroBigActorFrames[f].width * IntroBigActorFrames[f].height * 2;
}
static_assert(MapEnd(0) == IntroBigActorFrames[1].offset &&
              MapEnd(1) == IntroBigActorFrames[2].offset &&
              MapEnd(2) == IntroBigActorFrames[3].offset && MapEnd(3) == 1890);

constexpr uint32_t kMapsOffset = 0x4000;
constexpr uint32_t kPlaneB = kVramPlaneB;
constexpr int kClearCells = 17; // the largest frame
constexpr int16_t kStartX = -192;
constexpr int16_t kGroundY = 32;
constexpr int16_t kImpactX = 136;
constexpr int16_t kBounceGravity = 0x20;
constexpr int16_t kSpinStart = 2624;
constexpr int16_t kSpinDrag = 24;
constexpr int kGlowColour = 49; // line 3, colour 1: rises to 0x0E0E
constexpr int kRimColour = 51;  // line 3, colour 3: falls to 0x0404
constexpr int16_t kThrowYVel[4] = {-0x400, -0x300, -0x200, -0x100};

enum : uint8_t { kSetUp = 0, kWait = 2, kLaunch = 4, kFly = 6, kBounce = 8, kSpin = 10 };

void PlaneB_ClearRow(int row, int cells) {
    VDP_SeekVRAM(kPlaneB + static_cast<uint32_t>(row) * 128);
    VDP_FillVRAM(0, static_cast<uint32_t>(cells) * 2);
}

void IntroBigActor_Draw(ObjectSlot* s, IntroBigActorVars& v) {
    IntroBgScrollX = s->screen_x();
    VScrollB = static_cast<int16_t>(-s->screen_y());
    for (int r = 0; r < kClearCells; r++)
        PlaneB_ClearRow(r, kClearCells);
    const IntroBigActorFrame& f = IntroBigActorFrames[(v.anim_count >> 3) & 3];
    PlaneMap_Upload(DecompBuffer + kMapsOffset + f.offset, f.vram, f.width, f.height);
    if (s->screen_x() < 0) {
        // What lies left of the screen edge would show again at the right through the
        // plane's wrap-around. The shift is arithmetic, so at least one cell goes.
        int cells = -(s->screen_x() >> 3);
        for (int r = 0; r < kClearCells; r++)
            PlaneB_ClearRow(r, cells);
    }
}

// After the spin the two colours step towards each other's values, 5 frames.
void IntroBigActor_SwapColours() {
    if (Palette[kGlowColour] != 0x0E0E)
        Palette[kGlowColour] = static_cast<uint16_t>(Palette[kGlowColour] + 0x0202);
    if (Palette[kRimColour] != 0x0404)
        Palette[kRimColour] = static_cast<uint16_t>(Palette[kRimColour] - 0x0202);
}

} // namespace

void IntroBigActor_Update(ObjectSlot* s) {
    IntroBigActorVars v(*s);
    switch (s->routine) {
    case kSetUp:
        s->set_screen_x(kStartX);
        s->set_screen_y(kGroundY);
        s->routine = kWait;
        v.anim_count = 155; // the start delay
        s->x_vel = 0x800;
        s->y_vel = 0;
        IntroBgScrollX = kStartX;
        VScrollB = -kGroundY;
        return;
    case kWait:
        v.anim_count -= 1;
        if (v.anim_count == 0) {
            s->routine = kLaunch;
            v.anim_count = -10;
        }
        return;
    case kLaunch: s->routine = kFly; [[fallthrough]];
    case kFly:
        v.anim_count += 2;
        if (s->screen_x() >= kImpactX) {
            s->x_vel = -0x100;
            s->y_vel = -0x400;
            s->routine = kBounce;
            for (int i = 0; i < 4; i++) {
                ObjectTable[i].x_vel = 0x300;
                ObjectTable[i].y_vel = kThrowYVel[i];
            }
        }
        break;
    case kBounce:
        v.anim_count -= 8;
        s->y_vel = static_cast<int16_t>(s->y_vel + kBounceGravity);
        if (s->y_vel >= 0 && s->screen_y() >= kGroundY) {
            s->x_vel = 0;
            s->y_vel = 0;
            s->set_screen_y(kGroundY);
            s->routine = kSpin;
            v.spin = kSpinStart;
        }
        break;
    case kSpin:
        if (v.spin >= 0) {
            v.spin -= kSpinDrag;
            v.anim_count -= static_cast<int16_t>(v.spin >> 8); // arithmetic: -1 once it passes 0
        } else {
            IntroBigActor_SwapColours();
        }
        break;
    default: return;
    }
    IntroActor_Move(s);
    IntroBigActor_Draw(s, v);
}
