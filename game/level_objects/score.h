// The pieces that frame play: scoring with its extra lives, the explosion a destroyed
// enemy leaves, the sliding title card and the game-over text.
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

// Id 39: the explosion in a destroyed enemy's slot; its first run leaves an id 40 (the
// score display, which unloads itself) carrying the slot's kill chain.
void Explosion_Main(ObjectSlot* slot);
// Id 52: the title card; the slot it is put into fills itself and the next three with
// the name, the zone word, the act number and the oval.
void TitleCard_Main(ObjectSlot* slot);
// Id 57: one word of the game-over text (frame 0 left, frame 1 right).
void GameOver_Main(ObjectSlot* slot);
