// The level buffers in game RAM, rewritten at every level start.
#include "game/level/level_load.h"

uint8_t LevelLayout[kLayoutBytes];
uint8_t ChunkTable[zones::kChunkTableBytes];
uint8_t BlockTable[zones::kMaxBlocks * zones::kBlockBytes];
const uint8_t* CollisionIndex;
uint8_t LoopChunkIds[4];
