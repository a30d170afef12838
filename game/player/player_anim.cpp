// The player's animation and its patterns. Walking, running, rolling and pushing step
// at a rate set by the speed, and the walking and running frames come from one of
// four sets posed for the surface angle. Only the current frame's patterns are in
// VRAM: they are copied into PlayerArtBuffer, which the level frame routine uploads,
// whenever the frame changes.
#include <cstring>

#include "assets/data/player_data.h"
#include "game/objects/anim.h"
#include "game/player/player.h"
#include "platform/frame_interrupt.h"
#include "platform/game_ram.h"

LEVEL_RAM uint8_t PlayerLastArtFrame; // the level start clears it

namespace {

// Script markers in place of a duration: the rate follows the speed.
constexpr uint8_t kMarkerWalk = 0xFF;
constexpr uint8_t kMarkerRoll = 0xFE;
constexpr int32_t kRunSpeed = 0x600; // from here on the running frames

const uint8_t* Script(uint8_t anim) {
    const uint8_t index = uint8_t(2 * anim); // the offset index is a byte
    return PlayerAnimTable + (PlayerAnimTable[index] << 8 | PlayerAnimTable[index + 1]);
}

// Steps per speed: (limit - speed) >> shift extra frames per step, none at or past the limit.
int8_t SpeedTime(int32_t limit, int32_t speed, int shift) {
    return limit - speed < 0 ? int8_t(0) : int8_t((limit - speed) >> shift);
}

// The speed-driven animations step one of several scripts (walk or run, roll or fast
// roll, push) with the position of whichever they stepped last, and the scripts differ
// in length: a position past this script's closing command is taken as that command,
// so the script starts over instead of reading the bytes that follow it.
void StepSpeedScript(ObjectSlot* slot, const uint8_t* script) {
    const uint8_t* steps = script + 1;
    uint8_t end = 0;
    while (steps[end] < 0x80)
        ++end;
    if (slot->anim_frame > end) slot->anim_frame = end;
    Player_AnimStep(slot, script);
}

void SetFlips(ObjectSlot* slot, uint32_t flips) {
    slot->render = (slot->render & ~(kRenderXFlip | kRenderYFlip)) | flips;
}

} // namespace

void Player_AnimStep(ObjectSlot* slot, const uint8_t* script) {
    const uint8_t* steps = script + 1;
    const uint8_t b = steps[slot->anim_frame];
    if (b < 0x80) {
        slot->frame = b;
        ++slot->anim_frame;
    } else if (b == kAnimLoop) {
        slot->frame = steps[0];
        slot->anim_frame = 1;
    } else if (b == kAnimBack) {
        slot->anim_frame = uint8_t(slot->anim_frame - steps[slot->anim_frame + 1]);
        slot->frame = steps[slot->anim_frame];
        ++slot->anim_frame;
    } else if (b == kAnimSwitch) {
        slot->anim = steps[slot->anim_frame + 1]; // the frame stays
    }
}

void Player_Animate(ObjectSlot* slot) {
    if (slot->anim != slot->prev_anim) {
        slot->prev_anim = slot->anim;
        slot->anim_frame = 0;
        slot->frame_time = 0;
    }
    const uint8_t* script = Script(slot->anim);
    --slot->frame_time;
    const uint32_t facing = slot->status & kStatusFacingLeft;
    if (script[0] < 0x80) {
        SetFlips(slot, facing);
        if (slot->frame_time >= 0) return;
        slot->frame_time = int8_t(script[0]);
        Player_AnimStep(slot, script);
        return;
    }
    if (slot->frame_time >= 0) return;

    const int32_t s = slot->ground_vel < 0 ? -int32_t(slot->ground_vel) : slot->ground_vel;
    if (script[0] == kMarkerWalk) {
        // The angle as the player sees it, facing its way, with the diagonals rounded
        // into the four sets; from 0x80 on the player is upside down.
        uint8_t r = facing ? slot->angle : uint8_t(255 - slot->angle);
        r = uint8_t(r + 0x10);
        SetFlips(slot, r >= 0x80 ? facing ^ (kRenderXFlip | kRenderYFlip) : facing);
        if (!(slot->status & kStatusPushing)) {
            uint8_t k = (r >> 4) & 6;
            if (s < kRunSpeed) k = uint8_t(k + k / 2); // walking sets hold 6 frames, running 4
            slot->frame_time = SpeedTime(0x800, s, 8);
            StepSpeedScript(slot, Script(s >= kRunSpeed ? kPlayerAnimRun : kPlayerAnimWalk));
            slot->frame = uint8_t(slot->frame + 2 * k);
            return;
        }
    } else if (script[0] == kMarkerRoll) {
        slot->frame_time = SpeedTime(0x400, s, 8);
        SetFlips(slot, facing);
        StepSpeedScript(slot, Script(s >= kRunSpeed ? kPlayerAnimFastRoll : kPlayerAnimRoll));
        return;
    }
    // Pushing, and walking into something.
    slot->frame_time = SpeedTime(0x800, s, 6);
    SetFlips(slot, facing);
    StepSpeedScript(slot, Script(kPlayerAnimPush));
}

void Player_LoadFrameArt(ObjectSlot* slot) {
    if (slot->frame == PlayerLastArtFrame) {
        return;
    }
    PlayerLastArtFrame = slot->frame;
    const uint8_t index = uint8_t(2 * slot->frame);
    const uint8_t* cue = PlayerArtCues + (PlayerArtCues[index] << 8 | PlayerArtCues[index + 1]);
    const int n = cue[0];
    if (n == 0) {
        return;
    }
    PlayerArtPending = 1;
    uint8_t* out = PlayerArtBuffer;
    for (int i = 0; i < n; ++i) {
        const uint16_t w = uint16_t(cue[1 + 2 * i] << 8 | cue[2 + 2 * i]);
        const int count = (w >> 12) + 1;
        const int first = w & 0x07FF;
        std::memcpy(out, PlayerArt + first * 32, size_t(count) * 32);
        out += count * 32;
    }
}
