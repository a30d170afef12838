// The credits text (id 138): two lines of large letters in the middle of the credits
// page. It queues itself on its first run only; the title runs objects once before the
// page fades in, so that one sprite table stays on screen through the fades.
#include <array>
#include <string_view>

#include "assets/format/mappings.h"
#include "game/objects/object.h"
#include "game/objects/object_kind.h"
#include "game/screens/title.h"
#include "platform/vram_map.h"

namespace {
// The letters of CreditsFont in order; letter k's four patterns start at 4 k.
constexpr std::string_view kFontLetters = "ABCDEGHIMNOPRSTVYZ";

// Eleven frames of one or two lines; the title shows frame 10.
struct Lines {
    std::string_view top, bottom;
};
constexpr Lines kFrames[] = {
    {"ZORVAN", ""},
    {"DESIGN", ""},
    {"PROGRAM", ""},
    {"ART", ""},
    {"STAGES", ""},
    {"SPRITES", ""},
    {"MOTION", ""},
    {"SCREENS", ""},
    {"TIMING", ""},
    {"BY", ""},
    {"PRESENTED", "BY ZORVAN"},
};
constexpr int kFrameCount = int(std::size(kFrames));

constexpr int Letters(std::string_view text) {
    int n = 0;
    for (char c : text)
        n += c != ' ';
    return n;
}

constexpr size_t MappingBytes() {
    size_t n = kFrameCount * 2;
    for (const Lines& l : kFrames)
        n += 1 + kMappingPieceBytes * size_t(Letters(l.top) + Letters(l.bottom));
    return n;
}

// Each line is centred on the object; a two-line frame puts its first line 24 pixels up,
// a one-line frame is centred vertically.
constexpr std::array<uint8_t, MappingBytes()> BuildMappings() {
    std::array<uint8_t, MappingBytes()> out{};
    size_t at = kFrameCount * 2;
    for (int f = 0; f < kFrameCount; ++f) {
        const Lines& l = kFrames[f];
        out[f * 2] = uint8_t(at >> 8);
        out[f * 2 + 1] = uint8_t(at);
        out[at++] = uint8_t(Letters(l.top) + Letters(l.bottom));
        const bool two = !l.bottom.empty();
        for (int line = 0; line < 2; ++line) {
            const std::string_view text = line == 0 ? l.top : l.bottom;
            const int y = two ? (line == 0 ? -24 : 0) : -8;
            const int x0 = -8 * int(text.size());
            for (size_t i = 0; i < text.size(); ++i) {
                if (text[i] == ' ') continue;
                const MappingPiece letter = {int8_t(x0 + 16 * int(i)), int8_t(y), 2, 2,
                                             uint16_t(4 * kFontLetters.find(text[i]))};
                Mapping_WritePiece(letter, [&](uint8_t b) { out[at++] = b; });
            }
        }
    }
    return out;
}

constexpr std::array<uint8_t, MappingBytes()> kCreditsMappings = BuildMappings();
static_assert(Letters("PRESENTED") == 9 && Letters("BY ZORVAN") == 8);
} // namespace

const uint8_t* const CreditsTextMappings = kCreditsMappings.data();

namespace {
enum : uint8_t { kSetUp = 0, kShown = 2 };

constexpr ObjectKind kCreditsText = {
    .mappings = kCreditsMappings.data(),
    .art_tile = VramMap_ArtTile(kVramCreditsFont), // where CreditsFont lies
};
static_assert(kCreditsText.art_tile == 0x00A6);

constexpr int16_t kCentreX = 327; // the centre of the picture, sprite coordinates
constexpr int16_t kCentreY = 240;
constexpr uint8_t kShownFrame = 10; // PRESENTED BY ZORVAN

void CreditsText_Show(ObjectSlot* slot) {
    slot->routine = kShown;
    slot->frame = kShownFrame;
}
} // namespace

void CreditsText_Main(ObjectSlot* slot) {
    switch (slot->routine) {
    case kSetUp:
        Obj_SetUpKind(slot, kCreditsText);
        slot->set_screen_x(kCentreX);
        slot->set_screen_y(kCentreY);
        CreditsText_Show(slot);
        Obj_Display(slot);
        return;
    case 1: Obj_Display(slot); return; // an odd routine nothing sets: display only
    default: return;
    }
}
