// The title mascot (id 14): the hero, hidden for 28 frames, rises 8 pixels a frame out
// of the emblem and then plays its greeting, whose last two frames alternate for ever.
#include "content/title/title_assets.h"
#include "game/objects/anim.h"
#include "game/objects/object.h"
#include "game/screens/title.h"

namespace {
constexpr int16_t kStartY = 222; // sprite coordinates: below the emblem's top edge
constexpr int16_t kRestY = 150;
constexpr int16_t kRiseStep = 8;
} // namespace

void TitleMascot_Main(ObjectSlot* slot) {
    switch (slot->routine) {
    case 0:
        slot->routine = 2;
        slot->mappings = TitleMascotMappings;
        slot->set_screen_x(280);
        slot->set_screen_y(kStartY);
        slot->art_tile = 0x2300; // palette line 1, pattern 0x300
        slot->priority = 1;      // behind the sprite mask
        slot->frame_time = 29;
        Anim_Step(slot, TitleMascotAnim);
        [[fallthrough]];
    case 2:
        // Waiting: the Anim_Step above only counted frame_time down.
        if (--slot->frame_time >= 0) return;
        slot->routine = 4;
        Obj_Display(slot);
        return;
    case 4:
        slot->set_screen_y(int16_t(slot->screen_y() - kRiseStep));
        if (slot->screen_y() == kRestY) slot->routine = 6;
        Obj_Display(slot);
        return;
    case 6:
        Anim_Step(slot, TitleMascotAnim);
        Obj_Display(slot);
        return;
    }
}
