// The intro scene: a 512-frame scripted animation run by the mode itself. Each frame
// it moves its six actors, scrolls the banner's band of lines in from the right while
// the banner is revealed column by column (and later blinks), keeps plane B on the
// large actor and builds the sprite table. Start ends it early.
#include "game/screens/intro.h"

#include <cstring>

#include "assets/art_queue.h"
#include "assets/data/screens_data.h"
#include "assets/decomp.h"
#include "assets/format/bytes.h"
#include "game/level/level_draw.h"
#include "game/level/level_load.h"
#include "game/objects/object.h"
#include "game/objects/sprite_build.h"
#include "game/palette/fade.h"
#include "game/palette/palette.h"
#include "platform/frame_interrupt.h"
#include "platform/game_main.h"
#include "platform/game_ram.h"
#include "platform/input.h"
#include "platform/vram_map.h"
#include "vdp/vdp.h"

GAME_RAM uint16_t IntroFrame;
GAME_RAM int16_t IntroBgScrollX;

const uint16_t IntroPalette[64] = {
    // Line 0: blues, white and greys (small actors, text line, banner after the blink).
    0x0000,
    0x0400,
    0x0800,
    0x0C00,
    0x0E00,
    0x0EEE,
    0x0AAA,
    0x0888,
    0x0666,
    0x0444,
    0x0222,
    0,
    0,
    0,
    0,
    0,
    // Line 1: greys (banner, first flash of the small actors).
    0x0000,
    0x0444,
    0x0888,
    0x0CCC,
    0x0EEE,
    0x0888,
    0x0666,
    0x0444,
    0x0222,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    // Line 2: violets (second flash).
    0x0000,
    0x0422,
    0x0844,
    0x0C66,
    0x0E88,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    // Line 3: violets, magenta and four greens that the runner rotates (large actor, runner).
    0x0000,
    0x0404,
    0x0808,
    0x0E0E,
    0x00E0,
    0x00C0,
    0x00A0,
    0x0080,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
};

namespace {

constexpr uint32_t kTextRowVram = VramMap_PlaneCell(kVramPlaneA, 24, 9);
constexpr uint32_t kBannerVram = VramMap_PlaneCell(kVramPlaneA, 14, 7);
static_assert(kTextRowVram == 0xCC12 && kBannerVram == 0xC70E);
constexpr int kBannerColumns = 35;
constexpr int kBannerRows = 3;
constexpr uint32_t kBigActorMapsOffset = 0x4000;
constexpr int kBandFirstLine = 115; // the banner's band of screen lines
constexpr int kBandLines = 32;
constexpr uint16_t kSceneFrames = 512;
constexpr uint16_t kBannerLine1 = 0x2000;
constexpr int kActorSlots = 4;
constexpr int kBigActorSlot = 4;
constexpr int kRunnerSlot = 5;

uint16_t BannerWord(int row, int column) {
    return Bytes_ReadBE16(DecompBuffer + (row * kBannerColumns + column) * 2);
}

void Banner_WriteCell(int row, int column, uint16_t add) {
    uint16_t word = static_cast<uint16_t>(BannerWord(row, column) + add);
    VDP_SeekVRAM(kBannerVram + static_cast<uint32_t>(column * 2 + row * 128));
    VDP_WriteVRAM(&word, 2);
}

void Intro_SetUp() {
    ArtQueue_Clear();
    Palette_FadeOut();
    Game_ClearScreen();
    // The scene's frame routine draws background column requests, but the level buffers
    // they would read from now hold the scene's maps: drop any request an earlier screen
    // left pending (the title ends in the frame its camera raised one).
    FgRedrawFlags = Bg2RedrawFlags = Bg3RedrawFlags = 0;
    Obj_ClearAll();
    VDP_SetBackgroundColour(0);
    VScrollA = -8;
    VScrollB = -44;
    VDP_SeekVRAM(kVramIntroActorArt);
    Decomp_TileArt(IntroActorArt);
    VDP_SeekVRAM(kVramIntroBigActorArt);
    Decomp_TileArt(IntroBigActorArt);
    VDP_SeekVRAM(kVramIntroRunnerArt);
    Decomp_TileArt(IntroRunnerArt);
    VDP_SeekVRAM(kVramIntroTextArt);
    Decomp_TileArt(IntroTextArt);
    Decomp_SlidingWindow(IntroTextRowMap, DecompBuffer);
    PlaneMap_Upload(DecompBuffer, kTextRowVram, 32, 1);
    // The banner map stays at the start of the buffer for the reveal; the large
    // actor's frames lie 16 KiB in, where their offsets count from.
    Decomp_SlidingWindow(IntroBannerMap, DecompBuffer);
    Decomp_SlidingWindow(IntroBigActorMaps, DecompBuffer + kBigActorMapsOffset);
    std::memcpy(PaletteTarget, IntroPalette, sizeof IntroPalette);
    for (int i = 0; i < kActorSlots; i++)
        ObjectTable[i].id = static_cast<uint8_t>(i + 1);
    Palette_FadeInAll();
    IntroFrame = 0;
    IntroBgScrollX = 0;
}

// The banner's band scrolls in from the right at 2 pixels a frame and stops at -492
// (20 pixels right of the map's place, through the plane's 512-pixel wrap).
void Intro_ScrollBand(uint16_t n) {
    if (n + 48 < 247) {
        auto scroll = static_cast<int16_t>(-2 * (n + 48));
        for (int line = kBandFirstLine; line < kBandFirstLine + kBandLines; line++) {
            HScrollBuffer[line].plane_a = scroll;
            HScrollBuffer[line].plane_b = 0;
        }
    }
    for (auto& line : HScrollBuffer)
        line.plane_b = IntroBgScrollX;
}

// Reveal one column per 4 frames (the newest column always enters at the right edge,
// since the band moves as fast as the reveal), later blink between lines 0 and 1.
void Intro_DrawBanner(uint16_t n) {
    auto c = static_cast<uint16_t>(2 * n - 64);
    if (c <= 272) {
        int column = c >> 3;
        for (int r = 0; r < kBannerRows; r++)
            Banner_WriteCell(r, column, kBannerLine1);
        return;
    }
    int g = 2 * n - 432;
    if (g >= 0 && g < 96) {
        uint16_t add = (g < 80 && (g & 8) != 0) ? kBannerLine1 : 0;
        for (int r = 0; r < kBannerRows; r++)
            for (int column = 0; column < kBannerColumns; column++)
                Banner_WriteCell(r, column, add);
    }
}

} // namespace

void Intro_Main() {
    Intro_SetUp();
    for (;;) {
        FrameRoutine = kFrameRoutineTitle;
        WaitForFrame();
        uint16_t n = ++IntroFrame;
        for (int i = 0; i < kActorSlots; i++)
            IntroActor_Update(&ObjectTable[i]);
        IntroBigActor_Update(&ObjectTable[kBigActorSlot]);
        IntroRunner_Update(&ObjectTable[kRunnerSlot]);
        Intro_ScrollBand(n);
        Intro_DrawBanner(n);
        Sprite_BuildTable();
        if ((PadPressed & kPadStart) != 0 || n >= kSceneFrames) break;
    }
    GameMode = 1;
}
