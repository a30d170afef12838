// Animation counters that many objects share, so that every ring spins in step and the
// scattered rings slow down together. Advanced once per game-loop frame.
#pragma once
#include <cstdint>

extern uint8_t SyncRingFrame;            // 0..3: spin frame of every ring
extern int8_t SyncRingTimer;             // 7..-1: frames until SyncRingFrame advances
extern uint8_t SyncLostRingTimer;        // 255..0: set to 255 when rings scatter
extern uint16_t SyncLostRingAccumulator; // sums SyncLostRingTimer every frame
extern uint8_t SyncLostRingFrame;        // 0..3: spin frame of the scattered rings

// One frame of the shared counters.
void SyncAnim_Update();
