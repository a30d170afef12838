// Object ids: the numbers placement lists and creators write into a slot's id, each
// selecting a routine in ObjectDispatchTable (game/object_kinds.cpp). Every id from 2 to
// 140 without a routine of its own unloads itself on its first run.
#pragma once
#include <cstdint>

constexpr uint8_t kObjIdPlayer = 1;
constexpr uint8_t kObjIdTitleMascot = 14;
constexpr uint8_t kObjIdPressStart = 15;
constexpr uint8_t kObjIdBridge = 17;
constexpr uint8_t kObjIdCrab = 31;
constexpr uint8_t kObjIdBee = 34;
constexpr uint8_t kObjIdMissile = 35;
constexpr uint8_t kObjIdIdle = 36; // keeps its slot, never drawn
constexpr uint8_t kObjIdRing = 37;
constexpr uint8_t kObjIdExplosion = 39;
constexpr uint8_t kObjIdScoreDisplay = 40; // no routine: unloads itself on its first run
constexpr uint8_t kObjIdFish = 43;
constexpr uint8_t kObjIdTitleCard = 52;
constexpr uint8_t kObjIdLostRings = 55;
constexpr uint8_t kObjIdGameOver = 57;
constexpr uint8_t kObjIdRock = 59;
constexpr uint8_t kObjIdBeetle = 64;
constexpr uint8_t kObjIdSpring = 65;
constexpr uint8_t kObjIdLizard = 66;
constexpr uint8_t kObjIdWallPillar = 68;
constexpr uint8_t kObjIdCredits = 138;
