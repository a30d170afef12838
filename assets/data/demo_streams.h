// The recorded input of the attract demos, made at build time from the text sources in
// content/demos. Each stream is a run of (button byte, duration byte) entries: the first
// entry lasts its duration byte in frames (0 = 256), every later one its byte + 1; the
// tails are (0, 0) entries. DemoTable is indexed by zone for zones 0..5 (entries 1, 3, 5
// reuse the streams of 0, 2, 4); entries 6..15 are further streams no game path plays.
#pragma once
#include <cstdint>

extern const uint8_t DemoStreamA[64 * 2];  // zone 0 (and 1)
extern const uint8_t DemoStreamB[152 * 2]; // zone 2 (and 3)
extern const uint8_t DemoStreamC[64 * 2];  // zone 4 (and 5)

extern const uint8_t* const DemoTable[16];
