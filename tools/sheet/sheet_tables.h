// The compiled art that zorvan-sheet can show, listed by the build (sheet_tables.cpp in
// the build tree): tile-art streams by name, tables of raw patterns with their counts,
// and sprite mappings with their art.
#pragma once
#include <cstdint>

struct SheetTable {
    const char* name;        // the C++ name of the table; null ends the list
    const uint8_t* mappings; // sprite mappings, or null for a plain tile-art stream
    const uint8_t* art;      // tile-art stream, or raw patterns when art_raw
    bool art_raw;
    const uint8_t* cues; // per-frame pattern cues (the player), or null
    int patterns;        // raw patterns without mappings: how many the table holds
    int per_row;         // and how many the sheet shows to a row (a frame's worth)
};

extern const SheetTable kSheetTables[];
