// Angle math on byte angles (256 steps per turn, 0 right, 64 down, the y axis points
// down): sine and cosine scaled so that 256 stands for 1.0, and the angle of a vector.
#pragma once
#include <array>
#include <cstdint>

constexpr int kSineEntries = 320; // a full turn and a quarter, so cosine needs no wrap
constexpr int kAtanEntries = 257;

extern const std::array<int16_t, kSineEntries> SineTable;
extern const std::array<uint8_t, kAtanEntries> AtanTable;

int16_t Math_Sin(uint8_t angle);
// Either output may be null and is then not written.
void Math_SinCos(uint8_t angle, int16_t* sine, int16_t* cosine);
// The angle of the vector (x, y); 64 (down) for the zero vector. Inputs of -32768
// are outside its domain.
uint8_t Math_Atan2(int16_t x, int16_t y);
