// Where everything lies in the 64 KiB of VRAM: the two name tables, the sprite and
// scroll tables, the player's pattern home, every art list's destination and the
// screens' fixed art. Every address the game writes to is named here once; objects
// derive their art_tile from the address of their patterns with VramMap_ArtTile.
#pragma once
#include <cstdint>

// Tables (the locations Game_ResetVideo sets and the frame routines upload to).
constexpr uint32_t kVramPlaneA = 0xC000;       // plane A name table, 64 x 32 cells
constexpr uint32_t kVramPlaneB = 0xE000;       // plane B name table, 64 x 32 cells
constexpr uint32_t kVramSpriteTable = 0xF800;  // 80 sprite entries
constexpr uint32_t kVramHScrollTable = 0xFC00; // 224 lines of plane A and B scroll
constexpr uint32_t kVramPlayerArt = 0xF000;    // the player's 23 current patterns, 0x780..0x796

// Art list 0: the title screen and common objects.
constexpr uint32_t kVramList0Art0 = 0xF400; // pattern 0x7A0, 10
constexpr uint32_t kVramList0Art1 = 0xD940; // pattern 0x6CA, 24
constexpr uint32_t kVramList0Art2 = 0xFA80; // pattern 0x7D4, 12
constexpr uint32_t kVramRingArt = 0xF640;   // pattern 0x7B2, 14
constexpr uint32_t kVramList0Art4 = 0xF2E0; // pattern 0x797, 9
// Art list 2: explosions; art list 3: the game-over text.
constexpr uint32_t kVramExplosionArt = 0xB400; // pattern 0x5A0, 96
constexpr uint32_t kVramGameOverArt = 0xABC0;  // pattern 0x55E, 34
// Art list 4: the first zone's level patterns and enemies.
constexpr uint32_t kVramLevelArt = 0x0000;      // pattern 0x000: every zone's level patterns
constexpr uint32_t kVramFirstZoneArt1 = 0x39A0; // pattern 0x1CD, 369: more level patterns
constexpr uint32_t kVramList4Art2 = 0x6B00;     // pattern 0x358, 4
constexpr uint32_t kVramRockArt = 0x7A00;       // pattern 0x3D0, 24
constexpr uint32_t kVramCrabArt = 0x8000;       // pattern 0x400, 68
constexpr uint32_t kVramBeeArt = 0x8880;        // pattern 0x444, 55: bee and its missile
constexpr uint32_t kVramFishArt = 0x8F60;       // pattern 0x47B, 32
constexpr uint32_t kVramLizardArt = 0x9360;     // pattern 0x49B, 85
constexpr uint32_t kVramBeetleArt = 0x9E00;     // pattern 0x4F0, 29
constexpr uint32_t kVramList4Art9 = 0xA360;     // pattern 0x51B, 8
constexpr uint32_t kVramSpringArt = 0xA460;     // pattern 0x523, 16: one kind of spring
constexpr uint32_t kVramSpringSideArt = 0xA660; // pattern 0x533, 14: the other kind
// Art list 5: the first zone's scenery.
constexpr uint32_t kVramList5Art0 = 0x7000;     // pattern 0x380, 14
constexpr uint32_t kVramBridgeArt = 0x71C0;     // pattern 0x38E, 10
constexpr uint32_t kVramList5Art2 = 0x7300;     // pattern 0x398, 18
constexpr uint32_t kVramList5Art3 = 0x7540;     // pattern 0x3AA, 38
constexpr uint32_t kVramList5Art4 = 0xA1E0;     // pattern 0x50F, 12
constexpr uint32_t kVramWallPillarArt = 0x6980; // pattern 0x34C, 12
// The level start decodes the title card's letters here directly.
constexpr uint32_t kVramTitleCardArt = 0xB000; // pattern 0x580

// The credits page and the title screen.
constexpr uint32_t kVramCreditsArt = 0x0000;
constexpr uint32_t kVramCreditsFont = 0x14C0;    // pattern 166
constexpr uint32_t kVramTitleArt = 0x4000;       // pattern 0x200: emblem, press-start letters
constexpr uint32_t kVramTitleMascotArt = 0x6000; // pattern 0x300
constexpr uint32_t kVramTitleMarkArt = 0xA200;   // pattern 0x510

// The intro scene.
constexpr uint32_t kVramIntroActorArt = 0x0020; // pattern 1: the four small actors
constexpr uint32_t kVramIntroBigActorArt = 0x4000;
constexpr uint32_t kVramIntroRunnerArt = 0x8000; // pattern 0x400
constexpr uint32_t kVramIntroTextArt = 0x9000;

// The address of a cell of a 64-cell wide plane.
constexpr uint32_t VramMap_PlaneCell(uint32_t plane, uint32_t row, uint32_t column) {
    return plane + row * 128 + column * 2;
}

// Name-table word fields of an art_tile.
constexpr uint16_t kArtTilePriority = 0x8000;
constexpr int kArtTileLineShift = 13;
constexpr uint16_t kArtTilePatternMask = 0x07FF;

// The art_tile of patterns that start at a VRAM address: pattern number, palette line
// (0..3) and the priority bit. The address must lie on a pattern boundary; used in a
// constant expression, a misaligned address does not compile.
constexpr uint16_t VramMap_ArtTile(uint32_t vram, uint32_t palette_line = 0,
                                   bool priority = false) {
    if (vram % 32 != 0 || vram >= 0x10000 || palette_line > 3) throw "not a pattern address";
    return static_cast<uint16_t>((priority ? kArtTilePriority : 0) |
                                 palette_line << kArtTileLineShift | vram / 32);
}

static_assert(VramMap_ArtTile(kVramPlayerArt) == 0x0780);
static_assert(VramMap_ArtTile(kVramCreditsFont) == 0x00A6);
static_assert(VramMap_ArtTile(kVramTitleArt) == 0x0200);
static_assert(VramMap_ArtTile(kVramTitleMascotArt, 1) == 0x2300);
static_assert(VramMap_ArtTile(kVramTitleMarkArt, 1) == 0x2510);
static_assert(VramMap_ArtTile(kVramExplosionArt) == 0x05A0);
static_assert(VramMap_ArtTile(kVramGameOverArt) == 0x055E);
// The art_tile values the objects of the first zone are drawn with.
static_assert(VramMap_ArtTile(kVramRingArt, 1) == 0x27B2);
static_assert(VramMap_ArtTile(kVramTitleCardArt, 0, true) == 0x8580);
static_assert(VramMap_ArtTile(kVramCrabArt) == 0x0400);
static_assert(VramMap_ArtTile(kVramBeeArt, 1) == 0x2444);
static_assert(VramMap_ArtTile(kVramLizardArt) == 0x049B);
static_assert(VramMap_ArtTile(kVramLizardArt, 1) == 0x249B);
static_assert(VramMap_ArtTile(kVramSpringArt) == 0x0523);
static_assert(VramMap_ArtTile(kVramSpringSideArt) == 0x0533);
static_assert(VramMap_ArtTile(kVramIntroActorArt) == 0x0001);
static_assert(VramMap_ArtTile(kVramIntroRunnerArt, 3) == 0x6400);
static_assert(VramMap_PlaneCell(kVramPlaneA, 4, 8) == 0xC210);
