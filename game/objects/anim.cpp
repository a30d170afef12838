// Animation scripts: a duration byte, then frame steps and commands, stepped once per
// frame per object. The state (script position, countdown) lives in the slot.
#include "game/objects/anim.h"

#include "assets/format/bytes.h"
#include "game/objects/object.h"

void Anim_Step(ObjectSlot* slot, const uint8_t* table) {
    if (slot->anim != slot->prev_anim) {
        // A new animation shows its first step at once.
        slot->prev_anim = slot->anim;
        slot->anim_frame = 0;
    } else if (--slot->frame_time >= 0) {
        return;
    }

    // The offset index is a byte: animation numbers run 0..127.
    const uint8_t index = static_cast<uint8_t>(2 * slot->anim);
    const uint8_t* script = table + Bytes_ReadBE16(table + index);
    slot->frame_time = static_cast<int8_t>(script[0]);
    const uint8_t* steps = script + 1;

    uint8_t step = steps[slot->anim_frame];
    switch (step) {
    case kAnimLoop:
        slot->anim_frame = 0;
        step = steps[0];
        break;
    case kAnimBack:
        slot->anim_frame = static_cast<uint8_t>(slot->anim_frame - steps[slot->anim_frame + 1]);
        step = steps[slot->anim_frame];
        break;
    // The commands below leave anim_frame on themselves, so they are met again
    // whenever the step time runs out, until the object changes animation or state.
    case kAnimSwitch: slot->anim = steps[slot->anim_frame + 1]; return;
    case kAnimNextRoutine: slot->routine = static_cast<uint8_t>(slot->routine + 2); return;
    case kAnimClearRoutine2: slot->routine2 = 0; return;
    case kAnimNextRoutine2: slot->routine2 = static_cast<uint8_t>(slot->routine2 + 2); return;
    default:
        if (step >= kAnimFirstCommand) return;
        break;
    }

    // The script's flips combine with the object's own facing and vertical mirroring.
    slot->frame = step & kAnimFrameMask;
    slot->render = (slot->render & ~(kRenderXFlip | kRenderYFlip)) |
                   (((step >> 5) ^ slot->status) & (kRenderXFlip | kRenderYFlip));
    ++slot->anim_frame;
}
