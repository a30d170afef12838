// The intro's four small actors: each waits its turn, leaps out of the top of the
// picture, falls back, is caught a little above the banner, drifts to a stop while it
// flashes through palette lines 1 and 2, and rests; the large actor's impact throws
// the group up and to the right and they settle again.
#include "assets/data/screens_data.h"
#include "game/objects/object_kind.h"
#include "game/screens/intro.h"
#include "game/screens/intro_vars.h"
#include "platform/vram_map.h"

namespace {

// One record per actor number 1..4, as the scene data lays it out (16 bytes).
struct IntroActorRecord {
    int16_t x; // start position, sprite coordinates before the 40-pixel shift
    int16_t y;
    uint16_t art_tile; // the actor's patterns (actors 1 and 2 share theirs)
    int16_t delay;     // frames before the leap
    int16_t x_vel;
    int16_t y_vel;
    uint8_t frame;
    uint8_t unused[3];
};
static_assert(sizeof(IntroActorRecord) == 16);

constexpr IntroActorRecord IntroActorTable[5] = {
    {},
    {386, 384, VramMap_ArtTile(kVramIntroActorArt), 1, -0x100, -0xC00, 0, {}},
    {424, 384, VramMap_ArtTile(kVramIntroActorArt), 17, -0x100, -0xC00, 0, {}},
    {464, 384, VramMap_ArtTile(kVramIntroActorArt + 16 * 32), 33, -0x100, -0xC00, 0, {}},
    {504, 384, VramMap_ArtTile(kVramIntroActorArt + 32 * 32), 49, -0x100, -0xC00, 0, {}},
};

constexpr int16_t kShiftX = 40; // centres the table's places on the 398-pixel picture
constexpr int16_t kLeapGravity = 0x40;
constexpr int16_t kCatchPull = 0x80;
constexpr int16_t kDriftEase = 0x20;
constexpr int16_t kRestEase = 0x40;
constexpr int16_t kTurnLine = 240; // the leap turns into the catch below this line
constexpr int16_t kCatchLine = 232;
constexpr int16_t kRestLine = 228;
constexpr uint16_t kLineBits = 0x6000; // palette line of art_tile
constexpr uint16_t kLineStep = 0x2000;

enum : uint8_t { kSetUp = 0, kWait = 2, kLeap = 4, kCaught = 6, kFlash = 8, kRest = 10 };

// What the four actors share; each one's patterns come from its record above.
constexpr ObjectKind kIntroActor = {
    .mappings = IntroActorMappings,
    .art_tile = VramMap_ArtTile(kVramIntroActorArt),
    .priority = 0x20, // display level 0 (only the low three bits count)
};

void IntroActor_StartLeap(ObjectSlot* s) {
    s->routine = kLeap;
}

void IntroActor_Catch(ObjectSlot* s) {
    s->routine = kCaught;
}

void IntroActor_StartFlash(ObjectSlot* s, IntroActorVars& v) {
    s->y_vel = 0;
    v.delay = 0;
    s->routine = kFlash;
}

// Back on palette line 0, still on the rest line.
void IntroActor_Rest(ObjectSlot* s) {
    s->art_tile = static_cast<uint16_t>(s->art_tile & ~kLineBits);
    s->x_vel = 0;
    s->y_vel = 0;
    s->set_screen_y(kRestLine);
    s->routine = kRest;
}

// Settles on the rest line and eases the horizontal speed to a stop.
void IntroActor_RestMotion(ObjectSlot* s) {
    IntroActor_Move(s);
    if (s->screen_y() < kRestLine) s->y_vel = static_cast<int16_t>(s->y_vel + kCatchPull);
    if (s->screen_y() > kRestLine) {
        s->set_screen_y(kRestLine);
        s->y_vel = 0;
    }
    if (s->x_vel > 0)
        s->x_vel = static_cast<int16_t>(s->x_vel > kRestEase ? s->x_vel - kRestEase : 0);
    else if (s->x_vel < 0)
        s->x_vel = static_cast<int16_t>(s->x_vel < -kRestEase ? s->x_vel + kRestEase : 0);
}

// Drifts left until x_vel is spent, then flashes: every second frame the next palette
// line, and from line 2 back to line 0, where the actor comes to rest.
void IntroActor_Flash(ObjectSlot* s, IntroActorVars& v) {
    if (s->x_vel < 0) {
        IntroActor_MoveX(s);
        s->x_vel = static_cast<int16_t>(s->x_vel + kDriftEase);
        return;
    }
    v.delay += 1;
    if ((v.delay & 1) != 0) {
        // The line bits are read with bit 15 (mask 0xE000); the priority bit is never
        // set here, so only lines 0..2 are ever met.
        if ((s->art_tile & 0xE000) >= 0x4000) {
            IntroActor_Rest(s);
            return;
        }
        s->art_tile = static_cast<uint16_t>(s->art_tile + kLineStep);
    }
    IntroActor_RestMotion(s);
}

} // namespace

void IntroActor_Update(ObjectSlot* s) {
    IntroActorVars v(*s);
    switch (s->routine) {
    case kSetUp: {
        const IntroActorRecord& r = IntroActorTable[s->id];
        Obj_SetUpKind(s, kIntroActor);
        s->set_screen_x(static_cast<int16_t>(r.x + kShiftX));
        s->set_screen_y(r.y);
        s->art_tile = r.art_tile;
        v.delay = r.delay;
        s->x_vel = r.x_vel;
        s->y_vel = r.y_vel;
        s->frame = r.frame;
        s->routine = kWait;
        [[fallthrough]];
    }
    case kWait:
        v.delay -= 1;
        if (v.delay == 0) IntroActor_StartLeap(s);
        break;
    case kLeap:
        IntroActor_Move(s);
        s->y_vel = static_cast<int16_t>(s->y_vel + kLeapGravity);
        if (s->y_vel >= 0 && s->screen_y() > kTurnLine) IntroActor_Catch(s);
        break;
    case kCaught:
        IntroActor_Move(s);
        s->y_vel = static_cast<int16_t>(s->y_vel - kCatchPull);
        if (s->y_vel < 0 && s->screen_y() <= kCatchLine) IntroActor_StartFlash(s, v);
        break;
    case kFlash: IntroActor_Flash(s, v); break;
    case kRest: IntroActor_RestMotion(s); break;
    default: break;
    }
    Obj_Display(s);
}
