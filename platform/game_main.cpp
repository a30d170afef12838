// The outermost game loop: reset the video state, start at mode 0 and run one mode
// routine after another as GameMode names them. A mode number without a routine
// (the title screen leaves 4 every fourth attract turn) restarts from the reset.
#include "platform/game_main.h"

#include <cstring>

#include "game/palette/palette.h"
#include "platform/game_ram.h"
#include "platform/mode_table.h"
#include "platform/vram_map.h"
#include "vdp/vdp.h"

GAME_RAM uint8_t GameMode;
GAME_RAM uint16_t ZoneAct;
GAME_RAM uint16_t DemoMode;

void Game_ResetVideo() {
    VDP_SetPlaneALocation(kVramPlaneA);
    VDP_SetPlaneBLocation(kVramPlaneB);
    VDP_SetSpriteLocation(kVramSpriteTable);
    VDP_SetHScrollLocation(kVramHScrollTable);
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
    // Power-on: game RAM starts all zero; everything else is set by the modes.
    GameRam_Clear();
    for (;;)
        Game_RunModes(GameModeTable, kGameModeCount);
}
