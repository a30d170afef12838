// Scoring with its extra lives, and the kill chain a destroyed enemy hands on to its
// explosion. The explosion, title card and game-over routines are declared with the
// other kinds in level_objects.h.
#pragma once
#include <cstdint>

#include "game/objects/object.h"

constexpr uint32_t kScoreMax = 999999;
constexpr uint32_t kExtraLifeStep = 5000; // points between extra lives

// The chain position of the kill in a destroyed enemy's slot (the touch response writes
// it), handed on by the explosion to the score display.
struct KillChainVars : ScratchView {
    using ScratchView::ScratchView;
    ScratchField<uint16_t, 0> kill_chain{slot};
};

// Adds points to Score (capped at 999,999); gives at most one extra life per call when
// Score reaches NextLifeScore.
void Score_Add(uint16_t points);

#include "game/level_objects/level_objects.h"
