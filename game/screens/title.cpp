// The title screen (game mode 1): the credits page fades in and out, then the emblem
// stands on plane A over the first zone's background, which scrolls right with its
// parallax on plane B while the hero rises out of the emblem and PRESS START blinks.
// Start begins a game; after 376 + 30 frames without it the next attract demo starts.
#include "game/screens/title.h"

#include <cstring>

#include "assets/art_queue.h"
#include "assets/data/art_streams.h"
#include "assets/decomp.h"
#include "content/title/title_assets.h"
#include "game/level/camera.h"
#include "game/level/level_draw.h"
#include "game/level/level_load.h"
#include "game/level_objects/counters.h"
#include "game/objects/object.h"
#include "game/objects/object_kinds.h"
#include "game/objects/sprite_build.h"
#include "game/palette/cycle.h"
#include "game/palette/fade.h"
#include "game/palette/palette.h"
#include "platform/frame_interrupt.h"
#include "platform/game_main.h"
#include "platform/game_ram.h"
#include "platform/input.h"
#include "platform/vram_map.h"
#include "vdp/vdp.h"

const uint16_t DemoZoneList[4] = {0x0000, 0x0200, 0x0400, 0x0600};
GAME_RAM uint8_t DemoCounter;
GAME_RAM uint8_t TitlePhase;

namespace {
constexpr uint16_t kTitleFrames = 376; // phase 1: objects run, Start is honoured
constexpr uint16_t kTailFrames = 30;   // phase 2: objects frozen, still waiting for Start
constexpr uint16_t kDemoToLogo = 0x0600;
constexpr uint8_t kCreditsPalette = 3;
constexpr uint8_t kTitlePalette = 1;
constexpr uint8_t kTitleArtList = 0;

void StartGame() {
    GameMode = 3;
    Counters_Reset();
}

void StartDemo() {
    DemoMode = 1;
    const uint16_t zone_act = DemoZoneList[DemoCounter];
    DemoCounter = DemoCounter + 1 >= 4 ? 0 : uint8_t(DemoCounter + 1);
    if (zone_act == kDemoToLogo) {
        // Every fourth time-out: mode 4 has no routine, so the attract cycle restarts
        // from the logo screen.
        ZoneAct = 0;
        GameMode = 4;
    } else {
        ZoneAct = zone_act;
        GameMode = 2;
    }
    Counters_Reset();
}

// Only Start counts; the other buttons are dropped from this frame's presses.
bool StartPressed() {
    PadPressed &= kPadStart;
    return PadPressed != 0;
}

void ShowCredits() {
    ArtQueue_Clear();
    Palette_FadeOut();
    VDP_SetPlaneALocation(kVramPlaneA);
    VDP_SetPlaneBLocation(kVramPlaneB);
    VDP_SetBackgroundColour(32);
    PaletteAltSelect = 0;
    Game_ClearScreen();
    Obj_ClearAll();

    VDP_SeekVRAM(kVramCreditsArt);
    Decomp_TileArt(CreditsArt);
    VDP_SeekVRAM(kVramCreditsFont);
    Decomp_TileArt(CreditsFont);
    PlaneMap_Upload(CreditsPageMap, VramMap_PlaneCell(kVramPlaneA, 0, 5), 40, 24);

    std::memset(PaletteTarget, 0, sizeof PaletteTarget);
    Palette_LoadTarget(kCreditsPalette);

    ObjectTable[2].id = kObjIdCredits;
    Obj_RunAll();
    Sprite_BuildTable();
    Palette_FadeInAll();
}

} // namespace

void Title_Prepare() {
    VDP_SeekVRAM(kVramTitleArt);
    Decomp_TileArt(TitleArt);
    VDP_SeekVRAM(kVramTitleMascotArt);
    Decomp_TileArt(TitleMascotArt);
    VDP_SeekVRAM(kVramTitleMarkArt);
    Decomp_TileArt(TitleMarkArt);

    ZoneAct = 0;
    DemoMode = 0;
    PaletteCycleTimer = 0;

    // The first zone's level set-up; slot 0 stands in for the player as the camera's
    // focus, 39 pixels ahead of the start point.
    Level_InitStart();
    Camera_Update();
    Level_LoadChunksBlocks();
    Level_LoadLayout();
    ObjectSlot& focus = ObjectTable[0];
    focus.set_x_pos(int16_t(focus.x_pos() + 39));

    Palette_FadeOut();
    Game_ClearScreen();
    Level_DrawPlane(int16_t(Bg1CameraX >> 16), int16_t(Bg1CameraY >> 16),
                    LevelLayout + kLayoutBgColumn, kVramPlaneB);
    PlaneMap_Upload(TitleEmblemMap, VramMap_PlaneCell(kVramPlaneA, 4, 8), 34, 22);

    VDP_SeekVRAM(kVramLevelArt);
    Decomp_TileArt(ArtLists[4]->entries[0].source);
    Palette_LoadTarget(kTitlePalette);

    // Slot 2: PRESS START; slot 1: the mascot; slot 3: the mark; slot 4: the sprite mask.
    std::memset(&ObjectTable[2], 0, sizeof(ObjectSlot));
    ObjectTable[2].id = kObjIdPressStart;
    ObjectTable[1].id = kObjIdTitleMascot;
    ObjectTable[3].id = kObjIdPressStart;
    ObjectTable[3].frame = 3;
    ObjectTable[4].id = kObjIdPressStart;
    ObjectTable[4].frame = 2;

    CountdownTimer = kTitleFrames;
    Obj_RunAll();
    Camera_Update();
    Sprite_BuildTable();
    ArtQueue_Replace(kTitleArtList);
    Palette_FadeInAll();
}

void Title_RunFrame(bool run_objects) {
    FrameRoutine = kFrameRoutineTitle;
    WaitForFrame();
    if (run_objects) {
        Obj_RunAll();
        Camera_Update();
        Sprite_BuildTable();
        ArtQueue_BeginEntry();
        Palette_CycleTitle();
    } else {
        Camera_Update();
        Palette_CycleZone();
        ArtQueue_BeginEntry();
    }
    ObjectSlot& focus = ObjectTable[0];
    focus.set_x_pos(int16_t(focus.x_pos() + 2));
}

void Title_Enter() {
    ShowCredits();
    Title_Prepare();
    TitlePhase = 1;
}

bool Title_Frame() {
    if (TitlePhase == 1) {
        // Phase 1: a Start press in the frame the countdown ends is not looked at.
        Title_RunFrame(true);
        if (CountdownTimer == 0) {
            TitlePhase = 2;
            CountdownTimer = kTailFrames;
            return true;
        }
        if (StartPressed()) {
            StartGame();
            return false;
        }
        return true;
    }
    // Phase 2: the sprites stay as phase 1 left them.
    Title_RunFrame(false);
    if (StartPressed()) {
        StartGame();
        return false;
    }
    if (CountdownTimer == 0) {
        StartDemo();
        return false;
    }
    return true;
}

void Title_Main() {
    Title_Enter();
    while (Title_Frame()) {
    }
}
