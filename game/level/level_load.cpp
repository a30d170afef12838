// The level loaders: chunk and block definitions, the two layout layers, the zone
// palette and art, the collision index and the start of the camera.
#include "game/level/level_load.h"

#include <cstring>

#include "assets/art_queue.h"
#include "assets/decomp.h"
#include "game/level/camera.h"
#include "game/level/level_tables.h"
#include "game/objects/object.h"
#include "game/palette/palette.h"
#include "platform/game_main.h"

namespace {
int Zone() {
    return ZoneAct >> 8;
}

// One layout stream into LevelLayout from column c0: width - 1, height - 1, rows.
void LoadLayer(const uint8_t* stream, int c0) {
    const int width = stream[0] + 1;
    const int height = stream[1] + 1;
    const uint8_t* cells = stream + 2;
    for (int r = 0; r < height; ++r, cells += width) {
        std::memcpy(LevelLayout + r * kLayoutRowBytes + c0, cells, width);
    }
}

// Zone 1 act 3 and the two later acts of zone 5 have palettes of their own.
uint8_t ZonePaletteNumber() {
    if (ZoneAct == 0x0103) return 12;
    if (ZoneAct == 0x0501 || ZoneAct == 0x0502) return 14;
    return ZoneHeaderTable[Zone()].palette;
}
} // namespace

void Level_LoadChunksBlocks() {
    const ZoneHeader& zone = ZoneHeaderTable[Zone()];
    Decomp_SlidingWindow(zone.chunks, ChunkTable);
    std::memcpy(BlockTable, zone.blocks, size_t(zone.block_bytes));
}

void Level_LoadLayout() {
    std::memset(LevelLayout, 0, sizeof LevelLayout);
    const LayoutPair& act = LayoutTable[Level_ActRow(ZoneAct)];
    LoadLayer(act.foreground, 0);
    LoadLayer(act.background, kLayoutBgColumn);
}

void Level_Load() {
    Level_LoadChunksBlocks();
    Level_LoadLayout();
    Palette_LoadTarget(ZonePaletteNumber());
    const uint8_t art = ZoneHeaderTable[Zone()].second_art_list;
    if (art != 0) ArtQueue_Add(art);
}

void Level_SelectCollision() {
    CollisionIndex = CollisionIndexTable[Zone()];
}

void Level_InitStart() {
    const int row = Level_ActRow(ZoneAct);
    const LevelLimits& limits = LevelLimitsTable[row];
    LimitLeft = uint16_t(limits.left);
    LimitRight = uint16_t(limits.right);
    LimitTop = limits.top;
    LimitBottom = uint16_t(limits.bottom);
    LimitBottomTarget = LimitBottom;
    CameraFocusY = uint16_t(limits.focus_y);

    const StartPosition& start = StartPositionTable[row];
    ObjectSlot& player = ObjectTable[0];
    player.set_x_pos(int16_t(start.x));
    player.set_y_pos(int16_t(start.y));

    // Centre the player; the lower clamp is the level's edge, not the act's limit.
    int16_t x = int16_t(start.x - 199);
    if (x < 0) x = 0;
    if (x >= int16_t(LimitRight)) x = int16_t(LimitRight);
    int16_t y = int16_t(start.y - 96);
    if (y < 0) y = 0;
    if (y >= int16_t(LimitBottom)) y = int16_t(LimitBottom);
    CameraX = int32_t(uint32_t(uint16_t(x)) << 16);
    CameraY = int32_t(uint32_t(uint16_t(y)) << 16);
    // Edge marks in step with the start camera, as after a crossing into its blocks.
    // Cleared marks would swallow the first vertical crossing out of a block whose bit 4
    // is clear: the vertical follow tests its mark only when the camera moves, so no
    // earlier frame puts it right, and the row beyond the view would stay stale.
    FgEdgeMarkX = uint8_t((x & 0x10) ^ 0x10);
    FgEdgeMarkY = uint8_t((y & 0x10) ^ 0x10);
    Camera_InitBackground(x, y);

    std::memcpy(LoopChunkIds, LoopChunkTable[Zone()], sizeof LoopChunkIds);
}
