// The routine of every object kind, bound to its id in one table. A kind is added by
// writing its file (game/level_objects/<kind>.cpp, or game/player/ for the player),
// declaring its _Main routine (game/level_objects/level_objects.h) and its id
// (game/objects/object_kinds.h) and adding one line to kKindBindings below; every id
// without a line keeps Obj_Unload and removes itself on its first run. The table is
// built at compile time, and a second binding of an id, id 0 or an id past the table
// does not compile.
#include <array>

#include "game/level_objects/level_objects.h"
#include "game/level_objects/score.h"
#include "game/objects/object.h"
#include "game/objects/object_kinds.h"
#include "game/player/player.h"
#include "game/screens/title.h"

namespace {
struct KindBinding {
    uint8_t id;
    ObjectRoutine routine;
};

constexpr KindBinding kKindBindings[] = {
    {kObjIdPlayer, Player_Main},
    {kObjIdTitleMascot, TitleMascot_Main},
    {kObjIdPressStart, TitleBanner_Main},
    {kObjIdIdle, Obj_Idle},
    {kObjIdCredits, CreditsText_Main},
    {kObjIdExplosion, Explosion_Main},
    {kObjIdTitleCard, TitleCard_Main},
    {kObjIdGameOver, GameOver_Main},
    {kObjIdRing, Ring_Main},
    {kObjIdLostRings, LostRings_Main},
    {kObjIdCrab, Crab_Main},
    {kObjIdBeetle, Beetle_Main},
    {kObjIdFish, Fish_Main},
    {kObjIdBee, Bee_Main},
    {kObjIdMissile, Missile_Main},
    {kObjIdLizard, Lizard_Main},
    {kObjIdRock, Rock_Main},
    {kObjIdWallPillar, WallPillar_Main},
    {kObjIdSpring, Spring_Main},
    {kObjIdBridge, Bridge_Main},
};

template <std::size_t N> constexpr bool EveryIdBoundOnce(const KindBinding (&bindings)[N]) {
    std::array<bool, kObjectIdCount> bound{};
    for (const KindBinding& b : bindings) {
        if (b.id == 0 || b.id >= kObjectIdCount || bound[b.id]) return false;
        bound[b.id] = true;
    }
    return true;
}
static_assert(EveryIdBoundOnce(kKindBindings),
              "an object id is bound twice, is 0 or lies past the table");

constexpr std::array<ObjectRoutine, kObjectIdCount> BuildDispatchTable() {
    std::array<ObjectRoutine, kObjectIdCount> t{};
    for (ObjectRoutine& r : t)
        r = Obj_Unload;
    t[0] = nullptr; // id 0 is a free slot and never runs
    for (const KindBinding& b : kKindBindings)
        t[b.id] = b.routine;
    return t;
}
} // namespace

constinit std::array<ObjectRoutine, kObjectIdCount> ObjectDispatchTable = BuildDispatchTable();
