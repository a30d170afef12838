// The frame routines run by the VDP after every rasterized picture. Each game mode asks
// for one routine before it waits for a frame; the request is used up by that frame.
// Uploads go to the fixed table addresses that Game_ResetVideo sets.
#include "platform/frame_interrupt.h"

#include <cstring>

#include "assets/art_queue.h"
#include "game/level/art_anim.h"
#include "game/level/camera.h"
#include "game/level/draw_changes.h"
#include "game/palette/palette.h"
#include "platform/game_ram.h"
#include "platform/input.h"
#include "platform/vram_map.h"
#include "vdp/rasterizer.h"

LEVEL_RAM uint8_t FrameRoutine;
GAME_RAM uint32_t FrameCounter;
GAME_RAM uint16_t CountdownTimer;
GAME_RAM int16_t VScrollA;
GAME_RAM int16_t VScrollB;
GAME_RAM int16_t RasterSplitLine;
LEVEL_RAM uint8_t PlayerArtPending;
GAME_RAM uint8_t PlayerArtBuffer[kPlayerArtBytes];
GAME_RAM int32_t DrawCameraX;
GAME_RAM int32_t DrawCameraY;
GAME_RAM SpriteEntry SpriteBuffer[kSpriteBufferEntries];
GAME_RAM HScrollLine HScrollBuffer[vdp::kScreenHeight];

static_assert(sizeof(SpriteBuffer) == 640);
static_assert(sizeof(HScrollBuffer) == 896);
static_assert(sizeof(PlayerArtBuffer) == 736);

namespace {
void UploadPalette() {
    VDP_SeekCRAM(0);
    VDP_WriteCRAM(PaletteAltSelect != 0 ? PaletteAlt : Palette, kPaletteColours);
}

void UploadSpriteTable() {
    VDP_SeekVRAM(kVramSpriteTable);
    VDP_WriteVRAM(SpriteBuffer, sizeof(SpriteBuffer));
}

void UploadHScrollTable() {
    VDP_SeekVRAM(kVramHScrollTable);
    VDP_WriteVRAM(HScrollBuffer, sizeof(HScrollBuffer));
}

void CountDown() {
    if (CountdownTimer != 0) --CountdownTimer;
}

// Logo screen.
void FrameRoutine_Logo() {
    FrameInterrupt_Basic();
    CountDown();
}

// Title screen and intro scene: the background may scroll and art may be loading.
void FrameRoutine_Title() {
    FrameInterrupt_Basic();
    Level_DrawBgChanges();
    ArtQueue_Decode9();
    CountDown();
}

// Level in play: only three queued patterns a frame, so play stays smooth.
void FrameRoutine_Level() {
    FrameInterrupt_LevelUpload();
    Level_DrawChanges();
    ArtAnim_Update();
    ArtQueue_Decode3();
    CountDown();
}

// Level while its art loads: the level's timers wait.
void FrameRoutine_LevelLoad() {
    FrameInterrupt_LevelUpload();
    Level_DrawChanges();
    ArtAnim_Update();
    ArtQueue_Decode9();
}

// Palette fades.
void FrameRoutine_Fade() {
    FrameInterrupt_Basic();
    ArtQueue_Decode9();
}

// Waits on the logo screen: no pad read, no uploads.
void FrameRoutine_Countdown() {
    CountDown();
}

using FrameRoutineFn = void (*)();

// By FrameRoutine; numbers without an entry do nothing.
constexpr FrameRoutineFn FrameRoutineTable[] = {
    nullptr,                // 0: none
    nullptr,                // 1
    FrameRoutine_Logo,      // 2
    nullptr,                // 3
    FrameRoutine_Title,     // 4
    nullptr,                // 5
    nullptr,                // 6
    nullptr,                // 7
    FrameRoutine_Level,     // 8
    nullptr,                // 9
    nullptr,                // 10
    nullptr,                // 11
    FrameRoutine_LevelLoad, // 12
    nullptr,                // 13
    nullptr,                // 14
    nullptr,                // 15
    nullptr,                // 16
    nullptr,                // 17
    FrameRoutine_Fade,      // 18
    nullptr,                // 19
    FrameRoutine_Countdown, // 20
};
constexpr size_t kFrameRoutineCount = sizeof(FrameRoutineTable) / sizeof(FrameRoutineTable[0]);
} // namespace

void FrameInterrupt() {
    uint8_t routine = FrameRoutine;
    if (routine != 0) {
        VDP_SetVScroll(VScrollA, VScrollB);
        FrameRoutine = 0;
    }
    if (routine < kFrameRoutineCount && FrameRoutineTable[routine] != nullptr) {
        FrameRoutineTable[routine]();
    }
    ++FrameCounter;
}

void FrameInterrupt_Basic() {
    Input_UpdatePads();
    UploadPalette();
    UploadSpriteTable();
    UploadHScrollTable();
}

void FrameInterrupt_LevelUpload() {
    Input_UpdatePads();
    UploadPalette();
    VDP_SetRasterLine(RasterSplitLine);
    UploadSpriteTable();
    UploadHScrollTable();
    if (PlayerArtPending != 0) {
        VDP_SeekVRAM(kVramPlayerArt);
        VDP_WriteVRAM(PlayerArtBuffer, sizeof(PlayerArtBuffer));
        PlayerArtPending = 0;
    }
    DrawCameraX = CameraX;
    DrawCameraY = CameraY;
}

void Game_ClearScreen() {
    VDP_SeekVRAM(kVramPlaneA);
    VDP_FillVRAM(0, 4096);
    VDP_SeekVRAM(kVramPlaneB);
    VDP_FillVRAM(0, 4096);
    VScrollA = 0;
    VScrollB = 0;
    std::memset(SpriteBuffer, 0, sizeof(SpriteBuffer));
    std::memset(HScrollBuffer, 0, sizeof(HScrollBuffer));
}

void WaitForFrame() {
    VDP_RenderFrame();
}
