// The frame routines: after every rasterized picture FrameInterrupt runs the routine
// the game asked for in FrameRoutine (pad read, uploads of the RAM buffers into VDP
// memory, level edge drawing, animated patterns, a slice of the art queue, the
// countdown). What a routine uploads shows in the next picture.
#pragma once
#include <cstdint>

#include "platform/vram_map.h"
#include "vdp/vdp.h"

constexpr int kSpriteBufferEntries = 80;
constexpr int kPlayerArtPatterns = 23;
constexpr int kPlayerArtBytes = kPlayerArtPatterns * 32;

// One sprite table record as the VDP reads it from VRAM: four host-order words.
struct SpriteEntry {
    uint16_t top;       // vertical position + 128 (128 = top screen line)
    uint16_t size_link; // bits 11-10 width - 1, 9-8 height - 1 (cells), 5-0 next entry
    uint16_t tile;      // name-table word of the first pattern
    uint16_t left;      // horizontal position + 128 (128 = leftmost column)
};
static_assert(sizeof(SpriteEntry) == 8);

// One line of the horizontal scroll table: how far each plane moves right.
struct HScrollLine {
    int16_t plane_a;
    int16_t plane_b;
};
static_assert(sizeof(HScrollLine) == 4);

// Routine numbers for FrameRoutine.
constexpr uint8_t kFrameRoutineNone = 0;
constexpr uint8_t kFrameRoutineLogo = 2;       // pad, uploads, countdown
constexpr uint8_t kFrameRoutineTitle = 4;      // as 2, plus background edges and 9 queued patterns
constexpr uint8_t kFrameRoutineLevel = 8;      // level upload and drawing, 3 queued patterns
constexpr uint8_t kFrameRoutineLevelLoad = 12; // as 8 with 9 queued patterns, no countdown
constexpr uint8_t kFrameRoutineFade = 18;      // pad, uploads, 9 queued patterns
constexpr uint8_t kFrameRoutineCountdown = 20; // countdown only

extern uint8_t FrameRoutine;     // routine for the next frame; 0 = none; cleared once run
extern uint32_t FrameCounter;    // +1 every frame, whatever the routine; never reset
extern uint16_t CountdownTimer;  // counted down to 0 by routines 2, 4, 8 and 20
extern int16_t VScrollA;         // plane A vertical scroll wanted by the game
extern int16_t VScrollB;         // plane B vertical scroll wanted by the game
extern int16_t RasterSplitLine;  // raster split wanted by the game (routines 8 and 12 set it)
extern uint8_t PlayerArtPending; // non-zero: PlayerArtBuffer waits for upload
extern uint8_t PlayerArtBuffer[kPlayerArtBytes]; // the player's current patterns
extern int32_t DrawCameraX;                      // CameraX as the level upload last saw it (16.16)
extern int32_t DrawCameraY;                      // CameraY as the level upload last saw it (16.16)

// The game's copy of the sprite table (built by the sprite builder).
extern SpriteEntry SpriteBuffer[kSpriteBufferEntries];
// The game's copy of the horizontal scroll table, one record per screen line.
extern HScrollLine HScrollBuffer[vdp::kScreenHeight];

// The VDP's frame callback: runs the routine named by FrameRoutine, then counts the frame.
void FrameInterrupt();
// Pad read and the palette, sprite table and scroll table uploads.
void FrameInterrupt_Basic();
// The level modes' pad read and uploads (palette, raster split, sprite and scroll
// tables, the player's patterns when marked) and the camera snapshot for drawing.
void FrameInterrupt_LevelUpload();
// Empties both name tables and the game's sprite and scroll buffers; unscrolls the
// planes from the next requested routine on.
void Game_ClearScreen();
// The game's frame wait: rasterize, frame routine, present, poll for quit.
void WaitForFrame();
