// Id 17: the log bridge. The placed slot builds a row of logs 16 px apart (its subtype is
// their number, 3..15) out of free slots, is itself one of them, and controls them all:
// a player on the row sinks it, the log underneath deepest, and the row's two sides rise
// towards their ends along a curve. The sag reaches its full bend in 16 frames and
// relaxes in 16 when the player has left, keeping the last standing log as its deepest.
#include <array>

#include "assets/data/zone_object_data.h"
#include "game/level_objects/level_objects.h"
#include "game/objects/angle_math.h"
#include "game/objects/object_kind.h"
#include "game/objects/object_kinds.h"
#include "game/objects/solid.h"
#include "platform/vram_map.h"

namespace {
enum : uint8_t { kBuild = 0, kIdle = 2, kCarrying = 4, kDelete6 = 6, kDelete8 = 8, kLog = 10 };

constexpr uint8_t kMinLogs = 3;
constexpr uint8_t kMaxLogs = 15;

struct BridgeVars : ScratchView {
    using ScratchView::ScratchView;
    // The placement's subtype reused: logs wanted, then logs in the row.
    ScratchField<uint8_t, 2> log_count{slot};
    ScratchField<int16_t, 22> base_y{slot};      // the logs' resting y (logs keep it too)
    ScratchField<uint8_t, 24> bend{slot};        // 0..64, the sag's angle
    ScratchField<uint8_t, 25> stand_index{slot}; // the log stood on, or last stood on
    // The slot index of each log, left to right (scratch bytes 3..17).
    uint8_t& log_slot(int i) { return slot.scratch[3 + i]; }
};

constexpr ObjectKind kBridge = {
    .mappings = BridgeMappings,
    .art_tile = VramMap_ArtTile(kVramBridgeArt, 2),
    .render = kRenderCamera,
    .priority = 3,
    .width_px = 128,
};
static_assert(kBridge.art_tile == 0x438E);

constexpr ObjectKind kBridgeLog = {
    .mappings = BridgeMappings,
    .art_tile = kBridge.art_tile,
    .render = kRenderCamera,
    .priority = 3,
    .width_px = 8,
};

constexpr int16_t kLogSpacing = 16;
constexpr int16_t kSurfaceAbove = 8; // the walking surface lies 8 px above the logs' y
constexpr uint8_t kFullBend = 64;
constexpr uint8_t kBendStep = 4;
} // namespace

// Depth in pixels that log i of a row of c sinks at full bend when stood on.
constexpr std::array<std::array<uint8_t, 16>, 16> Bridge_BuildDepthTable() {
    std::array<std::array<uint8_t, 16>, 16> t{};
    for (int c = 0; c < 16; ++c)
        for (int i = 0; i < c; ++i)
            t[c][i] = uint8_t(2 * (i + 1 < c - i ? i + 1 : c - i));
    return t;
}
constinit const std::array<std::array<uint8_t, 16>, 16> BridgeDepthTable = Bridge_BuildDepthTable();
static_assert(Bridge_BuildDepthTable()[12] ==
              std::array<uint8_t, 16>{2, 4, 6, 8, 10, 12, 12, 10, 8, 6, 4, 2, 0, 0, 0, 0});

// Row n, column j: the share (of 255) of the depth taken by the j-th log from the end of
// a side that has n logs between its end and the standing log.
constinit const std::array<std::array<uint8_t, 16>, 16> BridgeCurveTable = {{
    {255},
    {181, 255},
    {126, 219, 255},
    {97, 181, 236, 255},
    {74, 147, 205, 243, 255},
    {62, 126, 176, 219, 246, 255},
    {56, 109, 157, 197, 228, 248, 255},
    {49, 97, 142, 181, 212, 236, 251, 255},
    {43, 86, 126, 162, 193, 219, 238, 251, 255},
    {37, 74, 115, 147, 176, 205, 225, 243, 252, 255},
    {31, 68, 103, 136, 167, 189, 212, 231, 244, 253, 255},
    {31, 62, 92, 126, 152, 176, 201, 219, 234, 246, 253, 255},
    {25, 56, 86, 115, 142, 167, 189, 209, 225, 238, 248, 254, 255},
    {25, 56, 80, 109, 131, 157, 176, 197, 216, 228, 241, 248, 254, 255},
    {25, 49, 74, 103, 126, 147, 167, 189, 205, 219, 231, 243, 249, 254, 255},
    {25, 49, 74, 97, 120, 142, 162, 181, 197, 212, 225, 236, 244, 251, 254, 255},
}};

namespace {
// A log's y below its rest: `share` of the depth, scaled by the bend's sine.
int16_t Bridge_LogY(int16_t base_y, uint8_t share, int16_t sine, uint8_t depth) {
    return int16_t(base_y + (((share + 1) * sine * depth) >> 16));
}

void Bridge_MakeLog(ObjectSlot* log, int16_t x, int16_t y) {
    log->id = kObjIdBridge;
    log->routine = kLog;
    Obj_SetUpKind(log, kBridgeLog);
    log->set_x_pos(x);
    log->set_y_pos(y);
    BridgeVars(*log).base_y = y;
}

// Lays the row from the left: logs wanted - 1 new slots, with the bridge's own slot
// taking its place where the row reaches its position. Stops early when no slot is free.
// A count outside 3..15 is taken as the nearer of the two (fewer never reach the
// bridge's own position, more do not fit the slot list), and the resting y is known
// from the start, so that a row cut short keeps its height.
void Bridge_Build(ObjectSlot* slot) {
    Obj_SetUpKind(slot, kBridge);
    slot->routine = kIdle;
    BridgeVars vars(*slot);
    const uint8_t asked = vars.log_count;
    const uint8_t wanted = asked < kMinLogs ? kMinLogs : asked > kMaxLogs ? kMaxLogs : asked;
    vars.log_count = 0;
    int16_t x = int16_t(slot->x_pos() - (wanted & ~1) * 8);
    const int16_t y = slot->y_pos();
    vars.base_y = y;
    for (int n = 1; n < wanted; ++n) {
        ObjectSlot* log = Obj_FindFreeSlot();
        if (log == nullptr) break;
        if (x == slot->x_pos()) {
            vars.log_slot(vars.log_count++) = Obj_SlotIndex(slot);
            slot->set_y_pos(y);
            vars.base_y = y;
            x = int16_t(x + kLogSpacing);
        }
        vars.log_slot(vars.log_count++) = Obj_SlotIndex(log);
        Bridge_MakeLog(log, x, y);
        x = int16_t(x + kLogSpacing);
    }
}

// The player's position from the row's left edge, 8 px left of the first log.
int16_t Bridge_PlayerOffset(ObjectSlot* slot) {
    return int16_t(ObjectTable[0].x_pos() - slot->x_pos() + (BridgeVars(*slot).log_count + 1) * 8);
}

void Bridge_Idle(ObjectSlot* slot) {
    BridgeVars vars(*slot);
    const int16_t o = Bridge_PlayerOffset(slot);
    if (ObjectTable[0].y_vel >= 0 && o >= 0 && o < kLogSpacing * vars.log_count)
        Obj_PlatformLand(slot, int16_t(slot->y_pos() - kSurfaceAbove)); // to kCarrying on landing
    if (vars.bend != 0) vars.bend -= kBendStep;
    Bridge_SetLogHeights(slot);
}

void Bridge_Carry(ObjectSlot* slot) {
    BridgeVars vars(*slot);
    int16_t offset = 0;
    const int16_t count = vars.log_count;
    if (Obj_PlatformExit(slot, int16_t((count + 1) * 8), int16_t(count * 8), &offset) != 0)
        return; // walked or jumped off: back to kIdle
    vars.stand_index = uint8_t(offset >> 4);
    if (vars.bend != kFullBend) vars.bend += kBendStep;
    Bridge_SetLogHeights(slot);
    ObjectSlot& p = ObjectTable[0];
    const ObjectSlot& log = ObjectTable[vars.log_slot(vars.stand_index)];
    p.set_y_pos(int16_t(log.y_pos() - p.y_radius - kSurfaceAbove));
}

void Bridge_DisplayOrUnload(ObjectSlot* slot) {
    if (Bridge_Unload(slot)) return;
    Obj_Display(slot);
}
} // namespace

void Bridge_SetLogHeights(ObjectSlot* slot) {
    BridgeVars vars(*slot);
    const int16_t sine = Math_Sin(vars.bend);
    const int k = vars.stand_index;
    const int c = vars.log_count;
    const uint8_t depth = BridgeDepthTable[c][k];
    const int16_t base_y = vars.base_y;
    for (int j = 0; j <= k && j < c; ++j)
        ObjectTable[vars.log_slot(j)].set_y_pos(
            Bridge_LogY(base_y, BridgeCurveTable[k][j], sine, depth));
    const int right = c - k - 1;
    for (int d = 1; d <= right; ++d)
        ObjectTable[vars.log_slot(k + d)].set_y_pos(
            Bridge_LogY(base_y, BridgeCurveTable[right][right - d], sine, depth));
}

bool Bridge_Unload(ObjectSlot* slot) {
    if (!Obj_OutOfRange(slot->x_pos())) return false;
    BridgeVars vars(*slot);
    for (int i = 0; i < vars.log_count; ++i) {
        ObjectSlot* log = &ObjectTable[vars.log_slot(i)];
        if (log != slot) Obj_Delete(log);
    }
    Obj_Delete(slot);
    return true;
}

void Bridge_Main(ObjectSlot* slot) {
    switch (slot->routine) {
    case kBuild: Bridge_Build(slot); [[fallthrough]];
    case kIdle:
        Bridge_Idle(slot);
        Bridge_DisplayOrUnload(slot);
        return;
    case kCarrying:
        Bridge_Carry(slot);
        Bridge_DisplayOrUnload(slot);
        return;
    case kDelete6:
    case kDelete8: Obj_Delete(slot); return;
    case kLog: Obj_Display(slot); return;
    }
}
