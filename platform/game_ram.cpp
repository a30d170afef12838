// The two sections of game RAM as byte ranges. The linker places every GAME_RAM
// variable of the program between __start_zorvan_game_ram and __stop_zorvan_game_ram,
// and every LEVEL_RAM variable in the other pair. A snapshot lays the game section out
// first and the level section after it.
#include "platform/game_ram.h"

#include <cstring>

extern "C" {
extern uint8_t __start_zorvan_game_ram[];
extern uint8_t __stop_zorvan_game_ram[];
extern uint8_t __start_zorvan_level_ram[];
extern uint8_t __stop_zorvan_level_ram[];
}

namespace {
// Each section holds at least this, so the linker always defines its bounds even in a
// program that links none of the game's modules.
GAME_RAM uint8_t GameRamAnchor;
LEVEL_RAM uint8_t LevelRamAnchor;

struct Range {
    uint8_t* begin;
    size_t size;
};

Range GameSection() {
    return {__start_zorvan_game_ram, size_t(__stop_zorvan_game_ram - __start_zorvan_game_ram)};
}

Range LevelSection() {
    return {__start_zorvan_level_ram, size_t(__stop_zorvan_level_ram - __start_zorvan_level_ram)};
}
} // namespace

size_t GameRam_Size() {
    return GameSection().size + LevelSection().size;
}

void GameRam_Clear() {
    std::memset(GameSection().begin, 0, GameSection().size);
    GameRam_ClearLevel();
}

void GameRam_ClearLevel() {
    std::memset(LevelSection().begin, 0, LevelSection().size);
}

void GameRam_Snapshot(uint8_t* buffer) {
    std::memcpy(buffer, GameSection().begin, GameSection().size);
    std::memcpy(buffer + GameSection().size, LevelSection().begin, LevelSection().size);
}

void GameRam_Restore(const uint8_t* buffer) {
    std::memcpy(GameSection().begin, buffer, GameSection().size);
    std::memcpy(LevelSection().begin, buffer + GameSection().size, LevelSection().size);
}
