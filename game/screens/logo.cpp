// The logo screen: the wordmark on plane A over the colour strip on plane B, animated
// by palette alone. A six-colour highlight band sweeps through the strip's colours
// (17..63, which run left to right along the strip), then four settle rows colour the
// wordmark's shades 2..6 and turn the strip blue; after a 30-frame hold (Start cuts
// it short) the intro scene follows.
#include "game/screens/logo.h"

#include "assets/art_queue.h"
#include "assets/data/screens_data.h"
#include "assets/decomp.h"
#include "assets/format/bytes.h"
#include "game/palette/cycle.h"
#include "game/palette/fade.h"
#include "game/palette/palette.h"
#include "platform/frame_interrupt.h"
#include "platform/game_main.h"
#include "platform/input.h"
#include "platform/vram_map.h"
#include "vdp/vdp.h"

namespace {

constexpr uint32_t kPlaneA = kVramPlaneA;
constexpr uint32_t kPlaneB = kVramPlaneB;
constexpr uint32_t kStripVram = VramMap_PlaneCell(kVramPlaneB, 10, 13);
constexpr uint32_t kPictureVram = VramMap_PlaneCell(kVramPlaneA, 0, 5);
static_assert(kStripVram == 0xE51A && kPictureVram == 0xC00A);
constexpr int kPaletteWhite = 0; // palette entry whose 64 colours are all 0x0EEE

constexpr int kBandEntries = 6;
constexpr int kSettleWords = 6; // per row: colours 2..6, then the strip colour
constexpr int kSettleRowBytes = kSettleWords * 2;
constexpr int16_t kSweepStart = -10;
constexpr int16_t kSweepEnd = 100; // first band position past the last strip colour
constexpr int16_t kSettleHold = 4; // frames each settle row holds before the next
constexpr int16_t kSettleEnd = 48; // byte offset past the last settle row
constexpr uint16_t kHoldFrames = 30;

} // namespace

const uint8_t LogoSweepBand[(6 + 4 * 6) * 2] = {
    // The band, trailing end first: white, pale, cyan, deep cyan, cyan, pale.
    0x0E, 0xEE, 0x0E, 0xEA, 0x0E, 0xE4, 0x0E, 0xC0, 0x0E, 0xE4, 0x0E, 0xEA,
    // Settle rows: colours 2..6 of line 0, then every colour of the strip.
    0x0E, 0xEC, 0x0E, 0xEA, 0x0E, 0xEA, 0x0E, 0xEA, 0x0E, 0xEA, 0x0E, 0xEA, //
    0x0E, 0xEC, 0x0E, 0xEA, 0x0E, 0xE4, 0x0E, 0xC0, 0x0E, 0xC0, 0x0E, 0xC0, //
    0x0E, 0xEC, 0x0E, 0xEA, 0x0E, 0xE4, 0x0E, 0xC0, 0x0E, 0xA0, 0x0E, 0x60, //
    0x0E, 0xEA, 0x0E, 0xE4, 0x0E, 0xC0, 0x0E, 0xA0, 0x0E, 0x80, 0x0E, 0x00, //
};
const uint8_t* const LogoSettleSteps = LogoSweepBand + kBandEntries * 2;

namespace {

// One frame of the sweep: the band (from its first visible entry) goes to consecutive
// colours from 16 + pos/2, passing over the first colour of each palette line.
void Logo_SweepStep() {
    int16_t pos = static_cast<int16_t>(PaletteCycleStep);
    int entry = 0;
    int index = 16;
    if (pos < 0) {
        // Entries in front of colour 16 are dropped: s = -pos/2 for the even values used.
        uint16_t skip =
            static_cast<uint16_t>(static_cast<uint16_t>(0xFFFF - static_cast<uint16_t>(pos)) >> 1);
        entry = skip + 1;
    } else {
        index = 16 + pos / 2;
    }
    for (; entry < kBandEntries; entry++) {
        if (index % 16 == 0) index++;
        if (index < kPaletteColours) Palette[index] = Bytes_ReadBE16(LogoSweepBand + entry * 2);
        index++;
    }
    int16_t next = static_cast<int16_t>(pos + 2);
    if ((next & 31) == 0) next = static_cast<int16_t>(pos + 4); // steps over 0, 32, 64, 96
    if (next >= kSweepEnd) {
        PaletteCycleTimer = static_cast<int16_t>(kSettleHold << 8 | 1);
        PaletteCycleStep = static_cast<uint16_t>(-kSettleRowBytes);
    } else {
        PaletteCycleStep = static_cast<uint16_t>(next);
    }
}

// One frame of the settle phase; false once the last row has held its time.
bool Logo_SettleStep() {
    // The high byte counts down as a signed byte; the low byte (the phase flag) stays.
    PaletteCycleTimer = static_cast<int16_t>(PaletteCycleTimer - 0x100);
    if (PaletteCycleTimer >= 0) return true;
    PaletteCycleTimer = static_cast<int16_t>(kSettleHold << 8 | (PaletteCycleTimer & 0xFF));
    int16_t pos = static_cast<int16_t>(PaletteCycleStep + kSettleRowBytes);
    if (pos >= kSettleEnd) return false;
    PaletteCycleStep = static_cast<uint16_t>(pos);
    const uint8_t* row = LogoSettleSteps + pos;
    for (int i = 0; i < 5; i++)
        Palette[2 + i] = Bytes_ReadBE16(row + i * 2);
    uint16_t strip = Bytes_ReadBE16(row + 10);
    for (int i = 16; i < kPaletteColours; i++)
        if (i % 16 != 0) Palette[i] = strip;
    return true;
}

} // namespace

int Logo_PaletteStep() {
    if ((PaletteCycleTimer & 0xFF) == 0) {
        Logo_SweepStep();
        return 1;
    }
    return Logo_SettleStep() ? 1 : 0;
}

void Logo_Main() {
    ArtQueue_Clear();
    Palette_FadeOut();
    VDP_SetPlaneALocation(kPlaneA);
    VDP_SetPlaneBLocation(kPlaneB);
    VDP_SetBackgroundColour(0);
    PaletteAltSelect = 0;
    Game_ClearScreen();
    VDP_SeekVRAM(0);
    Decomp_TileArt(LogoArt);
    PlaneMap_Upload(LogoStripMap, kStripVram, 24, 8);
    PlaneMap_Upload(LogoPictureMap, kPictureVram, 40, 28);
    Palette_Load(kPaletteWhite);
    PaletteCycleStep = static_cast<uint16_t>(kSweepStart);
    PaletteCycleTimer = 0;

    // Start is not looked at while the colours move.
    do {
        FrameRoutine = kFrameRoutineLogo;
        WaitForFrame();
    } while (Logo_PaletteStep() != 0);
    FrameRoutine = kFrameRoutineCountdown;
    WaitForFrame();

    CountdownTimer = kHoldFrames;
    for (;;) {
        FrameRoutine = kFrameRoutineLogo;
        WaitForFrame();
        if (CountdownTimer == 0 || (PadPressed & kPadStart) != 0) break;
    }
    GameMode = 8;
}
