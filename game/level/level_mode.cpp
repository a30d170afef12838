// The level game mode. Level_Main runs the start sequence, then one game-loop frame
// after another until a restart is asked for, the game mode changes or an attract
// demo runs out of time.
#include "game/level/level_mode.h"

#include <cstring>

#include "assets/art_queue.h"
#include "assets/data/art_streams.h"
#include "assets/decomp.h"
#include "game/level/art_anim.h"
#include "game/level/camera.h"
#include "game/level/demo.h"
#include "game/level/level_draw.h"
#include "game/level/level_load.h"
#include "game/level/object_place.h"
#include "game/level/sync_anim.h"
#include "game/level_objects/counters.h"
#include "game/objects/object.h"
#include "game/objects/object_kinds.h"
#include "game/objects/sprite_build.h"
#include "game/palette/cycle.h"
#include "game/palette/fade.h"
#include "game/palette/palette.h"
#include "game/player/player.h"
#include "platform/frame_interrupt.h"
#include "platform/game_main.h"
#include "platform/game_ram.h"
#include "platform/input.h"
#include "platform/vram_map.h"
#include "vdp/vdp.h"

GAME_RAM uint16_t LevelRestartRequest;
LEVEL_RAM int16_t LevelFadeDelay;

namespace {
constexpr int32_t kCommonArtList = 1;
constexpr int32_t kLevelPalette = 3;
constexpr uint8_t kLevelBackdrop = 32;
constexpr int16_t kLevelRasterSplit = 223;
constexpr uint16_t kDemoFrames = 1800;
constexpr uint16_t kDemoFadeFrames = 60;
constexpr int16_t kDemoFadeDelay = 2; // a fade step every third frame
constexpr int kSettleFrames = 4;      // level frames before the fade-in
constexpr uint8_t kFadeInFirst = 16;
constexpr uint8_t kFadeInCount = 48;

// The title card: slot 2 is the name, slots 3..5 the zone word, act number and oval.
constexpr int kTitleCardSlot = 2;
constexpr int kTitleCardActSlot = 4;
constexpr int kTitleCardPieces = 4;

int Zone() {
    return ZoneAct >> 8;
}

bool IsZone1() {
    return Zone() == 1;
}

bool IsAct3() {
    return (ZoneAct & 0xFF) == 3;
}

// The slide-in is over when the act number stands at its target.
bool TitleCardArrived() {
    ObjectSlot& act = ObjectTable[kTitleCardActSlot];
    const int16_t target_x = ScratchField<int16_t, 10>(act);
    return act.screen_x() == target_x;
}

// Everything a level builds afresh: the level part of game RAM (object table, frame
// request, colour cycle, cameras, limits, redraw flags and edge marks, the player's
// upload flag and per-level variables, collision and loop cells, the demo position, the
// animated-art and shared counters, the fade delay) and the camera's deformation
// scrolls. ZoneAct, GameMode, DemoMode, Score and Lives stay.
void ClearLevelState() {
    GameRam_ClearLevel();
    Camera_Reset();
}

// Runs the loading frames of the title card until it has arrived and the queued art
// is decoded.
void ShowTitleCard() {
    ObjectTable[kTitleCardSlot].id = kObjIdTitleCard;
    do {
        FrameRoutine = kFrameRoutineLevelLoad;
        WaitForFrame();
        Obj_RunAll();
        Sprite_BuildTable();
        ArtQueue_BeginEntry();
    } while (!TitleCardArrived() || ArtQueue[0].source != nullptr);
}

void SendTitleCardAway() {
    ObjectTable[kTitleCardSlot].routine += 2;
    for (int i = kTitleCardSlot + 1; i < kTitleCardSlot + kTitleCardPieces; ++i)
        ObjectTable[i].routine += 4;
}
} // namespace

void Level_StartSequence() {
    GameMode |= kGameModeLoading;
    ArtQueue_Clear();
    Palette_FadeOut();

    VDP_SeekVRAM(kVramTitleCardArt);
    Decomp_TileArt(TitleCardArt);
    const uint8_t first_list = ZoneHeaderTable[Zone()].first_art_list;
    if (first_list != 0) ArtQueue_Add(first_list);
    ArtQueue_Add(kCommonArtList);

    ClearLevelState();
    Game_ClearScreen();
    VDP_SetPlaneALocation(kVramPlaneA);
    VDP_SetPlaneBLocation(kVramPlaneB);
    VDP_SetSpriteLocation(kVramSpriteTable);
    VDP_SetPlaneSize(64, 32);
    VDP_SetBackgroundColour(kLevelBackdrop);
    RasterSplitLine = kLevelRasterSplit;

    Palette_Load(kLevelPalette);
    if (IsZone1()) Palette_LoadAlt(IsAct3() ? 16 : 15);

    ShowTitleCard();
    Palette_LoadTarget(kLevelPalette);

    Level_InitStart();
    Camera_Update();
    FgRedrawFlags |= 4;
    Level_Load();
    Level_DrawInitial();
    Level_SelectCollision();

    ObjectTable[0].id = kObjIdPlayer;
    PadHeld = PadPressed = 0;
    PlayerInputHeld = PlayerInputPressed = 0;
    ObjPlace_Update();
    Obj_RunAll();
    Sprite_BuildTable();

    Rings = 0;
    LevelRestartRequest = 0;
    Demo_Start();
    CountdownTimer = kDemoFrames;
    if (IsZone1()) Palette_LoadAltTarget(IsAct3() ? 11 : 13);

    for (int i = 0; i < kSettleFrames; ++i) {
        FrameRoutine = kFrameRoutineLevel;
        WaitForFrame();
    }
    Palette_FadeIn(kFadeInFirst, kFadeInCount);
    SendTitleCardAway();
    GameMode &= uint8_t(~kGameModeLoading);
}

LevelStep Level_GameFrame() {
    FrameRoutine = kFrameRoutineLevel;
    WaitForFrame();
    Demo_Step();
    Obj_RunAll();
    if (LevelRestartRequest != 0) return LevelStep::kRestart;
    if (ObjectTable[0].routine < kPlayerRoutineDying) Camera_Update();
    Sprite_BuildTable();
    ObjPlace_Update();
    Palette_CycleZone();
    ArtQueue_BeginEntry();
    SyncAnim_Update();
    if (GameMode == 2) {
        if (LevelRestartRequest != 0 || CountdownTimer == 0) return LevelStep::kDemoEnd;
    } else if (GameMode != 3) {
        return LevelStep::kLeave;
    }
    return LevelStep::kContinue;
}

void Level_DemoEnd() {
    FadeRange = {0, kPaletteColours};
    LevelFadeDelay = 0;
    GameMode = 0;
    CountdownTimer = kDemoFadeFrames;
    do {
        FrameRoutine = kFrameRoutineLevel;
        WaitForFrame();
        Demo_Step();
        Obj_RunAll();
        Sprite_BuildTable();
        ObjPlace_Update();
        if (--LevelFadeDelay < 0) {
            LevelFadeDelay = kDemoFadeDelay;
            Palette_FadeOutStep();
        }
    } while (CountdownTimer != 0);
}

void Level_Main() {
    for (;;) {
        Level_StartSequence();
        LevelStep step;
        do {
            step = Level_GameFrame();
        } while (step == LevelStep::kContinue);
        if (step == LevelStep::kRestart) continue;
        if (step == LevelStep::kDemoEnd) Level_DemoEnd();
        return;
    }
}
