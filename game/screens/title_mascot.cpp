// The title mascot (id 14): the hero, hidden for 28 frames, rises 8 pixels a frame out
// of the emblem and then plays its greeting, whose last two frames alternate for ever.
#include "content/title/title_assets.h"
#include "game/objects/anim.h"
#include "game/objects/object.h"
#include "game/objects/object_kind.h"
#include "game/screens/title.h"
#include "platform/vram_map.h"

namespace {
enum : uint8_t { kSetUp = 0, kHidden = 2, kRising = 4, kGreeting = 6 };

constexpr ObjectKind kTitleMascot = {
    .mappings = TitleMascotMappings,
    .art_tile = VramMap_ArtTile(kVramTitleMascotArt, 1),
    .priority = 1, // behind the sprite mask
};
static_assert(kTitleMascot.art_tile == 0x2300);

constexpr int16_t kStartX = 280; // sprite coordinates
constexpr int16_t kStartY = 222; // below the emblem's top edge
constexpr int16_t kRestY = 150;
constexpr int16_t kRiseStep = 8;
constexpr int8_t kHiddenFrames = 29;

void TitleMascot_Hide(ObjectSlot* slot) {
    slot->routine = kHidden;
    slot->frame_time = kHiddenFrames;
}

void TitleMascot_StartRising(ObjectSlot* slot) {
    slot->routine = kRising;
}

void TitleMascot_StartGreeting(ObjectSlot* slot) {
    slot->routine = kGreeting;
}
} // namespace

void TitleMascot_Main(ObjectSlot* slot) {
    switch (slot->routine) {
    case kSetUp:
        Obj_SetUpKind(slot, kTitleMascot);
        slot->set_screen_x(kStartX);
        slot->set_screen_y(kStartY);
        TitleMascot_Hide(slot);
        Anim_Step(slot, TitleMascotAnim);
        [[fallthrough]];
    case kHidden:
        // Waiting: the Anim_Step above only counted frame_time down.
        if (--slot->frame_time >= 0) return;
        TitleMascot_StartRising(slot);
        Obj_Display(slot);
        return;
    case kRising:
        slot->set_screen_y(int16_t(slot->screen_y() - kRiseStep));
        if (slot->screen_y() == kRestY) TitleMascot_StartGreeting(slot);
        Obj_Display(slot);
        return;
    case kGreeting:
        Anim_Step(slot, TitleMascotAnim);
        Obj_Display(slot);
        return;
    }
}
