// The level buffers in game RAM, rewritten at every level start.
#include "game/level/level_load.h"

#include "platform/game_ram.h"

GAME_RAM uint8_t LevelLayout[kLayoutBytes];
GAME_RAM uint8_t ChunkTable[zones::kChunkTableBytes];
GAME_RAM uint8_t BlockTable[zones::kMaxBlocks * zones::kBlockBytes];
LEVEL_RAM const uint8_t* CollisionIndex;
LEVEL_RAM uint8_t LoopChunkIds[4];
