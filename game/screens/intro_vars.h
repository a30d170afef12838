// The scratch fields of the intro scene's actors and the motion they share. All of
// them live in screen space: x holds screen_y << 16 | screen_x in sprite coordinates
// (128 = picture edge). Their vertical position is 16.16 with screen_y as its pixel
// part and the low half of y as its fraction, so a fall of 0.25 pixels per frame
// moves screen_y every fourth frame.
#pragma once
#include <cstdint>

#include "game/objects/object.h"

// A small actor (slots 0..3).
struct IntroActorVars : ScratchView {
    using ScratchView::ScratchView;
    ScratchField<int16_t, 4> delay{slot}; // frames to wait before the leap; then the flash count
};

// The large actor (slot 4).
struct IntroBigActorVars : ScratchView {
    using ScratchView::ScratchView;
    ScratchField<int16_t, 4> anim_count{
        slot};                           // frame = (anim_count >> 3) & 3; first the start delay
    ScratchField<int16_t, 6> spin{slot}; // turning speed while it spins down, 8.8
};

// The running actor (slot 5).
struct IntroRunnerVars : ScratchView {
    using ScratchView::ScratchView;
    ScratchField<int16_t, 4> delay{slot};       // frames before it first shows
    ScratchField<uint16_t, 6> anim_count{slot}; // run frame in the high byte
};

// screen_x += integer part of x_vel (floor, no fraction kept).
inline void IntroActor_MoveX(ObjectSlot* s) {
    s->set_screen_x(static_cast<int16_t>(s->screen_x() + (s->x_vel >> 8)));
}

// The 16.16 vertical position moves by y_vel / 256 pixels.
inline void IntroActor_MoveY(ObjectSlot* s) {
    uint32_t pos = static_cast<uint32_t>(static_cast<uint16_t>(s->screen_y())) << 16 | s->y_sub();
    pos += static_cast<uint32_t>(static_cast<int32_t>(s->y_vel) * 256);
    s->set_screen_y(static_cast<int16_t>(pos >> 16));
    s->set_y_sub(static_cast<uint16_t>(pos));
}

inline void IntroActor_Move(ObjectSlot* s) {
    IntroActor_MoveX(s);
    IntroActor_MoveY(s);
}
