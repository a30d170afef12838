// The title banner (id 15), three objects of one kind told apart by the frame their
// creator set: the blinking PRESS START line (0), the small mark beside the emblem (3)
// and the sprite mask (2). The mask's pieces lie left of the picture and draw nothing,
// but they fill the 40-cell sprite budget of lines 104..199, so the mascot, listed after
// them, is cut off there and seems to rise out of the emblem.
#include <array>

#include "assets/format/mappings.h"
#include "game/objects/anim.h"
#include "game/objects/object.h"
#include "game/objects/object_kind.h"
#include "game/screens/title.h"
#include "platform/vram_map.h"

namespace {
constexpr uint8_t kFrameMask = 2;
constexpr uint8_t kFrameMark = 3;

// PRESS START TO RUN in TitleArt: pattern 1 P, 2 R, 3 E, 4 S, 5 T, 6 A, 7 R, 8 T,
// 9 T, 10 O, 11 blank, 12 R, 13 U, 14 N.
constexpr MappingPiece kPressStart[] = {
    {0, 0, 4, 1, 1},  {32, 0, 1, 1, 4}, {48, 0, 1, 1, 4},
    {56, 0, 4, 1, 5}, {96, 0, 3, 1, 9}, {120, 0, 3, 1, 12},
};
constexpr MappingPiece kMark[] = {{-8, -4, 2, 1, 0}};
constexpr int kMaskPieces = 30;
constexpr int kFrames = 4;
constexpr size_t kBytes =
    kFrames * 2 + 4 + kMappingPieceBytes * (std::size(kPressStart) + kMaskPieces + 1);

constexpr std::array<uint8_t, kBytes> BuildMappings() {
    std::array<uint8_t, kBytes> out{};
    size_t at = kFrames * 2;
    auto begin_frame = [&](int frame, size_t count) {
        out[frame * 2] = uint8_t(at >> 8);
        out[frame * 2 + 1] = uint8_t(at);
        out[at++] = uint8_t(count);
    };
    auto piece = [&](const MappingPiece& p) {
        Mapping_WritePiece(p, [&](uint8_t b) { out[at++] = b; });
    };
    begin_frame(0, 0); // the line blinked off
    begin_frame(1, std::size(kPressStart));
    for (const MappingPiece& p : kPressStart)
        piece(p);
    // The mask: ten 4 x 4-cell sprites on every line from 104 to 199, all left of the
    // picture (x offset -128 from 209: screen columns -47 to -16).
    begin_frame(2, kMaskPieces);
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 10; ++i)
            piece({-128, int8_t(-72 + 32 * row), 4, 4, 0});
    }
    begin_frame(3, std::size(kMark));
    for (const MappingPiece& p : kMark)
        piece(p);
    return out;
}

constexpr std::array<uint8_t, kBytes> kBannerMappings = BuildMappings();
} // namespace

const uint8_t* const TitleBannerMappings = kBannerMappings.data();
// One script: each frame shown for 32 runs, blank then the line, round again.
const uint8_t TitleBannerAnim[] = {0x00, 0x02, 31, 0, 1, kAnimLoop};

namespace {
enum : uint8_t { kSetUp = 0, kBlinking = 2, kStill = 4 };

constexpr ObjectKind kTitleBanner = {
    .mappings = kBannerMappings.data(),
    .art_tile = VramMap_ArtTile(kVramTitleArt),
};
static_assert(kTitleBanner.art_tile == 0x0200);
// The mark's patterns lie apart from the banner's, drawn in palette line 1.
constexpr uint16_t kMarkArtTile = VramMap_ArtTile(kVramTitleMarkArt, 1);
static_assert(kMarkArtTile == 0x2510);

// Sprite coordinates of the three uses.
constexpr int16_t kLineX = 248;
constexpr int16_t kLineY = 304;
constexpr int16_t kMarkX = 408;
constexpr int16_t kMarkY = 248;
constexpr int16_t kMaskX = 209;

void TitleBanner_StartBlinking(ObjectSlot* slot) {
    slot->routine = kBlinking;
    Anim_Step(slot, TitleBannerAnim);
}

void TitleBanner_BecomeMark(ObjectSlot* slot) {
    slot->routine = kStill;
    slot->set_screen_x(kMarkX);
    slot->set_screen_y(kMarkY);
    slot->art_tile = kMarkArtTile;
}

void TitleBanner_BecomeMask(ObjectSlot* slot) {
    slot->routine = kStill;
    slot->set_screen_x(kMaskX);
}
} // namespace

void TitleBanner_Main(ObjectSlot* slot) {
    switch (slot->routine) {
    case kSetUp:
        Obj_SetUpKind(slot, kTitleBanner);
        slot->set_screen_x(kLineX);
        slot->set_screen_y(kLineY);
        if (slot->frame < kFrameMask)
            TitleBanner_StartBlinking(slot);
        else if (slot->frame == kFrameMark)
            TitleBanner_BecomeMark(slot);
        else
            TitleBanner_BecomeMask(slot);
        Obj_Display(slot);
        return;
    case kBlinking:
        Anim_Step(slot, TitleBannerAnim);
        Obj_Display(slot);
        return;
    default: Obj_Display(slot); return;
    }
}
