// Small helpers of the enemy tests. The enemies look at the player through slot 0; the
// tests put a stand-in there, an object that only keeps its slot (id 36), so that no
// player physics runs.
#pragma once
#include <cstdint>

#include "game/objects/object.h"
#include "game/objects/object_kinds.h"

#include "support/object_fixture.h"

inline ObjectSlot* PlaceStandInPlayer(ObjectFixture& f, int16_t x, int16_t y = 100) {
    return f.Create(kObjIdIdle, x, y, 0, 0, 0);
}

// How many slots of the table hold an object of this id.
inline int CountObjects(uint8_t id) {
    int n = 0;
    for (const ObjectSlot& s : ObjectTable)
        if (s.id == id) ++n;
    return n;
}
