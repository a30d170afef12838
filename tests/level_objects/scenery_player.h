// The hero on the object fixture, for the scenery kinds' tests: a level with wide limits
// in a zone without loop chunks, and the player created in slot 0 about to start.
#pragma once
#include "game/level/camera.h"
#include "game/objects/object_kinds.h"
#include "game/player/player.h"
#include "platform/game_main.h"
#include "support/object_fixture.h"

namespace scenery_test {

// A floor 320 px wide whose top row is y 64, open above.
constexpr const char* kFloor = R"(
....................
....................
....................
....................
####################)";
constexpr int16_t kFloorTop = 64;

// The y_pos of a player standing on a floor whose top row is `top`.
constexpr int16_t StandingY(int top) {
    return int16_t(top - 1 - kPlayerYRadius);
}

inline ObjectSlot* PutPlayer(ObjectFixture& f, int16_t x, int16_t y) {
    ZoneAct = 0x0100; // no path switching
    LimitLeft = 0;
    LimitRight = 4000;
    LimitBottom = 1000;
    CameraFocusY = 96;
    return f.Create(kObjIdPlayer, x, y, 0, 0, /*slot*/ 0);
}

} // namespace scenery_test
