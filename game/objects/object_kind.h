// What an object kind is drawn and touched with, as one constant record per kind, and the
// one set-up helper that copies it into a slot. A kind's routine 0 calls Obj_SetUpKind
// with its record and then sets only what differs from object to object (position,
// frame, timers).
#pragma once
#include <cstdint>

#include "game/objects/object.h"

// A record names only what it sets (designated initialisers); the rest is 0.
struct ObjectKind {
    const uint8_t* mappings = nullptr; // sprite mappings; null = never drawn
    uint16_t art_tile = 0; // from VramMap_ArtTile: the kind's patterns, palette line, priority
    uint32_t render = 0;   // kRender* coordinate bits (flips come from placement)
    uint8_t priority = 0;  // display level, low three bits; 0 is in front
    uint8_t width_px = 0;  // half-width for culling and platform tests
    int8_t x_radius = 0;   // terrain probe half-extents
    int8_t y_radius = 0;
    uint8_t touch_type = 0; // touch category and size index; 0 = not touchable
};

// Copies the record's fields into the slot. The flip bits already in render (placement
// writes them) are kept; every other field of the slot is left as it is.
inline void Obj_SetUpKind(ObjectSlot* slot, const ObjectKind& kind) {
    slot->mappings = kind.mappings;
    slot->art_tile = kind.art_tile;
    slot->render = (slot->render & (kRenderXFlip | kRenderYFlip)) | kind.render;
    slot->priority = kind.priority;
    slot->width_px = kind.width_px;
    slot->x_radius = kind.x_radius;
    slot->y_radius = kind.y_radius;
    slot->touch_type = kind.touch_type;
}
