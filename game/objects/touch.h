// Touch response: the player's touch box against the boxes of the other objects.
// An object's touch_type holds a category (bits 6-7) and a size index (bits 0-5):
// enemies are destroyed by the rolled-up player and otherwise hurt, collectables are
// told they were taken, harmful objects always hurt.
#pragma once
#include <cstdint>

struct ObjectSlot;

constexpr uint8_t kTouchCategoryMask = 0xC0;
constexpr uint8_t kTouchEnemy = 0x00;
constexpr uint8_t kTouchCollectable = 0x40;
constexpr uint8_t kTouchHarmful = 0x80;
constexpr uint8_t kTouchNoEffect = 0xC0;
constexpr uint8_t kTouchSizeMask = 0x3F;
constexpr uint8_t kTouchCollectedRoutine = 4; // what a collectable's routine becomes

struct TouchSize {
    uint8_t half_width;
    uint8_t half_height;
};
constexpr int kTouchSizeCount = 37;
// Box half-sizes in pixels by size index.
extern const TouchSize TouchSizeTable[kTouchSizeCount];
// Points for the first enemies of one chain; later ones are in Touch_ChainPoints.
extern const uint16_t EnemyPointsTable[4];

// Position in the current chain of enemies destroyed without landing: 0 when a chain
// starts, 2 more for each enemy. Landing, a hit and a death reset it.
extern uint16_t EnemyChain;

// The points of a kill at chain position c (EnemyChain before the kill).
uint16_t Touch_ChainPoints(uint16_t c);

// Compares the player's touch box with the on-screen dynamic objects and reacts to what
// it touches. Called by the player in its control state, after its animation step.
void Touch_Check(ObjectSlot* player);
