// The routine of every object id. Each kind has one line below; every other id keeps
// Obj_Unload and removes itself on its first run.
#include "game/objects/object_kinds.h"
#include "game/level_objects/score.h"
#include "game/objects/object.h"
#include "game/player/player.h"
#include "game/screens/title.h"

static constexpr std::array<ObjectRoutine, kObjectIdCount> Obj_BuildDispatchTable() {
    std::array<ObjectRoutine, kObjectIdCount> t{};
    for (ObjectRoutine& r : t)
        r = Obj_Unload;
    t[0] = nullptr; // id 0 is a free slot and never runs
    t[kObjIdPlayer] = Player_Main;
    t[kObjIdIdle] = Obj_Idle;
    t[kObjIdTitleMascot] = TitleMascot_Main;
    t[kObjIdPressStart] = TitleBanner_Main;
    t[kObjIdCredits] = CreditsText_Main;
    t[kObjIdExplosion] = Explosion_Main;
    t[kObjIdTitleCard] = TitleCard_Main;
    t[kObjIdGameOver] = GameOver_Main;
    return t;
}

constinit std::array<ObjectRoutine, kObjectIdCount> ObjectDispatchTable = Obj_BuildDispatchTable();
