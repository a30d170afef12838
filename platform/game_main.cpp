// The outermost game loop: reset the video state, start at mode 0 and run one mode
// routine after another as GameMode names them. A mode number without a routine
// (the title screen leaves 4 every fourth attract turn) restarts from the reset.
#include "platform/game_main.h"

#include <cstring>

#include "game/palette/palette.h"
#include "platform/mode_table.h"
#include "vdp/vdp.h"

uint8_t GameMode;
uint16_t ZoneAct;
uint16_t DemoMode;

void Game_ResetVideo() {
    VDP_SetPlaneALocation(0xC000);
    VDP_SetPlaneBLocation(0xE000);
    VDP_SetSpriteLocation(0xF800);
    VDP_SetHScrollLocation(0xFC00);
    VDP_SetPlaneSize(64, 32);
    VDP_SetBackgroundColour(0);
    VDP_SeekVRAM(0);
    VDP_FillVRAM(0, vdp::kVramSize);
    VDP_SeekCRAM(0);
    VDP_FillCRAM(0, vdp::kCramColours);
    std::memset(Palette, 0, sizeof(Palette));
    std::memset(PaletteAlt, 0, sizeof(PaletteAlt));
    std::memset(PaletteTarget, 0, sizeof(PaletteTarget));
    std::memset(PaletteAltTarget, 0, sizeof(PaletteAltTarget));
}

void Game_RunModes(const ModeRoutine* table, size_t count) {
    Game_ResetVideo();
    GameMode = 0;
    for (;;) {
        // Bit 7 only marks a level that is still loading.
        size_t mode = GameMode & 0x7F;
        ModeRoutine routine = mode < count ? table[mode] : nullptr;
        if (routine == nullptr) return;
        routine();
    }
}

void Game_Main() {
    for (;;)
        Game_RunModes(GameModeTable, kGameModeCount);
}
