// Palette fades. Each step moves every colour of FadeRange one component level towards
// its target (or towards black) in both working palettes; the blocking fades take one
// step per frame for 22 frames and let the art queue decode meanwhile.
#include "game/palette/fade.h"

#include "assets/art_queue.h"
#include "game/palette/palette.h"
#include "platform/frame_interrupt.h"
#include "platform/game_ram.h"

GAME_RAM ColourRange FadeRange;

namespace {
// Blue, green and red levels of a colour word.
constexpr uint32_t kBlueLevel = 0x200;
constexpr uint32_t kGreenLevel = 0x20;
constexpr uint32_t kRedLevel = 2;
constexpr uint16_t kBlueBits = 0x0E00;
constexpr uint16_t kGreenBits = 0x00E0;
constexpr uint16_t kRedBits = 0x000E;

// The end of FadeRange, kept inside the 64 colours.
uint32_t RangeEnd() {
    uint32_t end = uint32_t{FadeRange.first} + FadeRange.count;
    return end < kPaletteColours ? end : kPaletteColours;
}

void StepIn(uint16_t* colours, const uint16_t* targets) {
    for (uint32_t i = FadeRange.first; i < RangeEnd(); ++i)
        colours[i] = Palette_FadeInColour(colours[i], targets[i]);
}

void StepOut(uint16_t* colours) {
    for (uint32_t i = FadeRange.first; i < RangeEnd(); ++i)
        colours[i] = Palette_FadeOutColour(colours[i]);
}

// One frame of a blocking fade: the frame routine uploads the palette and decodes
// queued art, then the step is taken (so it shows one frame later).
void WaitFadeFrame() {
    FrameRoutine = kFrameRoutineFade;
    WaitForFrame();
}
} // namespace

uint16_t Palette_FadeInColour(uint16_t colour, uint16_t target) {
    // Whole words compared, sums taken wider than 16 bits.
    uint32_t c = colour;
    if (c == target) return colour;
    if (c + kBlueLevel <= target) return static_cast<uint16_t>(c + kBlueLevel);
    if (c + kGreenLevel <= target) return static_cast<uint16_t>(c + kGreenLevel);
    if (c + kRedLevel <= target) return static_cast<uint16_t>(c + kRedLevel);
    return colour;
}

uint16_t Palette_FadeOutColour(uint16_t colour) {
    if (colour & kRedBits) return static_cast<uint16_t>(colour - kRedLevel);
    if (colour & kGreenBits) return static_cast<uint16_t>(colour - kGreenLevel);
    if (colour & kBlueBits) return static_cast<uint16_t>(colour - kBlueLevel);
    return colour;
}

void Palette_FadeIn(uint8_t first, uint8_t count) {
    FadeRange = {first, count};
    for (uint32_t i = first; i < RangeEnd(); ++i)
        Palette[i] = 0;
    for (int frame = 0; frame < kFadeFrames; ++frame) {
        WaitFadeFrame();
        StepIn(Palette, PaletteTarget);
        StepIn(PaletteAlt, PaletteAltTarget);
        ArtQueue_BeginEntry();
    }
}

void Palette_FadeInAll() {
    Palette_FadeIn(0, kPaletteColours);
}

void Palette_FadeOut() {
    FadeRange = {0, kPaletteColours};
    for (int frame = 0; frame < kFadeFrames; ++frame) {
        WaitFadeFrame();
        Palette_FadeOutStep();
        ArtQueue_BeginEntry();
    }
}

void Palette_FadeOutStep() {
    StepOut(Palette);
    StepOut(PaletteAlt);
}
