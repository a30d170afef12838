// Touch response: the player's touch box against the boxes of the other objects.
#pragma once
#include <cstdint>

struct ObjectSlot;

// Position in the current chain of enemies destroyed without landing: 0 when a chain
// starts, 2 more for each enemy. Landing, a hit and a death reset it.
extern uint16_t EnemyChain;

// Compares the player's touch box with the on-screen objects and reacts to what it
// touches. Called by the player in its control state, after its animation step.
void Touch_Check(ObjectSlot* player);
