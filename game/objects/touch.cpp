// Touch response. The player's box is 16 pixels wide and as tall as its radius
// allows; each touchable object's box comes from TouchSizeTable. Slots 32..127 are
// scanned in order and only objects drawn by the last sprite build take part. A hurt
// or an enemy destroyed ends the scan for the frame; collectables do not.
#include "game/objects/touch.h"

#include "game/level_objects/score.h"
#include "game/objects/object.h"
#include "game/objects/object_kinds.h"
#include "game/player/player.h"
#include "platform/game_ram.h"

LEVEL_RAM uint16_t EnemyChain;

const TouchSize TouchSizeTable[kTouchSizeCount] = {
    {0, 0},   {20, 20}, {12, 20}, {20, 12},  {4, 16},  {12, 18},  {16, 16}, {6, 6},
    {24, 12}, {12, 16}, {16, 12}, {8, 8},    {20, 16}, {20, 8},   {14, 14}, {24, 24},
    {40, 16}, {16, 24}, {8, 16},  {32, 112}, {64, 32}, {128, 32}, {32, 32}, {8, 8},
    {4, 4},   {32, 8},  {12, 12}, {8, 4},    {24, 4},  {40, 4},   {4, 8},   {4, 24},
    {4, 40},  {4, 32},  {24, 24}, {12, 24},  {72, 8},
};

const uint16_t EnemyPointsTable[4] = {10, 20, 50, 100};

namespace {
constexpr int kDuckFrame = 57;           // the player's ducking frame: a lower, shorter box
constexpr uint16_t kChainBonusFrom = 32; // chain position of the 16th enemy
constexpr uint16_t kChainBonusPoints = 1000;
constexpr uint16_t kChainBonusMark = 10; // kill_chain of a 1000-point kill
constexpr uint16_t kInvulnNoRings = 90;  // rings stay untouchable while invuln_time >= 90
constexpr int16_t kReboundStep = 0x100;

void DestroyEnemy(ObjectSlot* player, ObjectSlot* enemy) {
    enemy->status |= kStatusDestroyed;
    const uint16_t c = EnemyChain;
    EnemyChain = static_cast<uint16_t>(c + 2);
    const uint16_t points = Touch_ChainPoints(c);
    KillChainVars(*enemy).kill_chain =
        points == kChainBonusPoints ? kChainBonusMark : static_cast<uint16_t>(c & 0xFF);
    Score_Add(points);
    enemy->id = kObjIdExplosion;
    enemy->routine = 0;
    // Rebound: a rise is slowed, a hit from below pushes down, a fall onto it bounces.
    if (player->y_vel < 0)
        player->y_vel = static_cast<int16_t>(player->y_vel + kReboundStep);
    else if (player->y_pos() >= enemy->y_pos())
        player->y_vel = static_cast<int16_t>(player->y_vel - kReboundStep);
    else
        player->y_vel = static_cast<int16_t>(-player->y_vel);
}
} // namespace

uint16_t Touch_ChainPoints(uint16_t c) {
    if (c + 2 >= kChainBonusFrom) return kChainBonusPoints;
    // The 5th to 15th enemy of a chain keep the 4th one's 100 points.
    const uint16_t step = c / 2;
    return EnemyPointsTable[step < 4 ? step : 3];
}

void Touch_Check(ObjectSlot* player) {
    int hh = player->y_radius - 3;
    int top = player->y_pos() - hh;
    if (player->frame == kDuckFrame) {
        top += 12;
        hh = 10;
    }
    const int left = player->x_pos() - 8;
    for (int i = kObjectReservedSlots; i < kObjectSlotCount; ++i) {
        ObjectSlot* object = &ObjectTable[i];
        if (!(object->render & kRenderOnScreen) || object->touch_type == 0) continue;
        const TouchSize size = TouchSizeTable[object->touch_type & kTouchSizeMask];
        const int w = size.half_width, h = size.half_height;
        const int dx = static_cast<int16_t>(left - (object->x_pos() - w));
        const int dy = static_cast<int16_t>(top - (object->y_pos() - h));
        if (dx < -16 || dx > 2 * w || dy < -2 * hh || dy > 2 * h) continue;
        switch (object->touch_type & kTouchCategoryMask) {
        case kTouchEnemy:
            if (player->anim != kPlayerAnimRoll)
                Player_Hurt(player, object);
            else
                DestroyEnemy(player, object);
            return;
        case kTouchCollectable:
            if (PlayerVars(*player).invuln_time < kInvulnNoRings)
                object->routine = kTouchCollectedRoutine;
            break;
        case kTouchHarmful: Player_Hurt(player, object); return;
        default: break;
        }
    }
}
