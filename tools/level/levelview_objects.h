// The placed objects as zorvan-levelview draws them: each kind's mappings, patterns and
// display level in one table, and an act's placement list expanded the way the kinds'
// set-up routines expand it (a ring row into its rings, a bridge into all its logs),
// each object in the frame it shows before anything moves it, with its flips.
//
// A kind's mappings plug in through kViewKinds alone (write their name, declared in
// assets/data/, in place of the kind's nullptr): while a kind's `mappings` is null, or
// its resting frame has no pieces (a hidden lizard), the object is drawn as a marked
// box of the kind's size instead.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "assets/format/level_format.h"
#include "game/objects/object_kinds.h"
#include "platform/vram_map.h"

struct ViewKind {
    uint8_t id;
    const uint8_t* mappings; // the kind's sprite mappings; null = not made yet
    uint16_t art_tile;       // where the game puts its patterns, and their palette line
    uint8_t priority;        // display level: 0 is in front
    // The box drawn without mappings, around the object's position (pixels), and its
    // colour (0xRRGGBB): yellow rings, red enemies, cyan scenery.
    int8_t box_left, box_top;
    uint8_t box_width, box_height;
    uint32_t box_colour;
};

// The first zone's kinds, with the two that only other objects create (lost rings,
// the missile), so that zorvan-sheet finds every kind's art_tile here too. The boxes
// follow the kinds' frame layouts.
//   id, mappings, art_tile, display level, box left, top, width, height, colour
inline constexpr ViewKind kViewKinds[] = {
    {kObjIdBridge, nullptr, VramMap_ArtTile(kVramBridgeArt, 2), 3, -8, -8, 16, 16, 0x00E6FF},
    {kObjIdCrab, nullptr, VramMap_ArtTile(kVramCrabArt), 3, -21, -16, 42, 32, 0xFF2828},
    {kObjIdBee, nullptr, VramMap_ArtTile(kVramBeeArt), 3, -24, -12, 48, 24, 0xFF2828},
    {kObjIdMissile, nullptr, VramMap_ArtTile(kVramBeeArt, 1), 3, -8, -8, 16, 16, 0xFF2828},
    {kObjIdRing, nullptr, VramMap_ArtTile(kVramRingArt, 1), 2, -8, -8, 16, 16, 0xFFDC00},
    {kObjIdFish, nullptr, VramMap_ArtTile(kVramFishArt), 4, -16, -16, 32, 32, 0xFF2828},
    {kObjIdLostRings, nullptr, VramMap_ArtTile(kVramRingArt, 1), 3, -8, -8, 16, 16, 0xFFDC00},
    {kObjIdRock, nullptr, VramMap_ArtTile(kVramRockArt, 3), 4, -24, -16, 48, 32, 0x00E6FF},
    {kObjIdBeetle, nullptr, VramMap_ArtTile(kVramBeetleArt), 4, -20, -14, 40, 28, 0xFF2828},
    {kObjIdSpring, nullptr, VramMap_ArtTile(kVramSpringArt), 4, -16, -8, 32, 16, 0x00E6FF},
    {kObjIdLizard, nullptr, VramMap_ArtTile(kVramLizardArt), 4, -20, -16, 40, 32, 0xFF2828},
    {kObjIdWallPillar, nullptr, VramMap_ArtTile(kVramWallPillarArt, 2), 6, -8, -32, 16, 64,
     0x00E6FF},
};

// The kind drawn for an id, or null for an id the first zone has no kind for.
constexpr const ViewKind* ViewKind_Find(uint8_t id) {
    for (const ViewKind& k : kViewKinds)
        if (k.id == id) return &k;
    return nullptr;
}

// The art_tile values the object tables state.
static_assert(ViewKind_Find(kObjIdBridge)->art_tile == 0x438E &&
              ViewKind_Find(kObjIdRock)->art_tile == 0x63D0 &&
              ViewKind_Find(kObjIdWallPillar)->art_tile == 0x434C &&
              ViewKind_Find(kObjIdBee)->art_tile == 0x0444 &&
              ViewKind_Find(kObjIdMissile)->art_tile == 0x2444 &&
              ViewKind_Find(kObjIdFish)->art_tile == 0x047B &&
              ViewKind_Find(kObjIdBeetle)->art_tile == 0x04F0 &&
              ViewKind_Find(kObjIdRing)->art_tile == 0x27B2);

// One object as it rests: a kind's frame at a level position.
struct ViewObject {
    const ViewKind* kind; // null: an id without a kind (drawn as a plain box)
    uint8_t id;
    int x, y;          // level pixels
    int frame;         // mapping frame
    uint16_t art_tile; // the kind's, or a subtype's variant (the weaker spring)
    bool x_flip, y_flip;
    // The box without mappings, relative to (x, y) before the flips.
    int box_left, box_top, box_width, box_height;
};

// Every object of the placement list (ended by x 0xFFFF) as it rests, in list order;
// a ring row gives one object per ring, a bridge one per log.
std::vector<ViewObject> ViewObjects_Expand(const uint8_t* placements);

// The object's frame of its kind's mappings as the sprite builder lays it out (flipped
// pieces mirrored about the position, their own flips toggled) over the patterns in
// `vram`: put(x, y, colour) for every pixel drawn, colour = line * 16 + index (1..15),
// pieces listed first last, so that they end in front. False when the frame has no
// pieces.
bool ViewObject_DrawFrame(const ViewObject& o, const uint8_t* vram,
                          const std::function<void(int x, int y, uint8_t colour)>& put);
