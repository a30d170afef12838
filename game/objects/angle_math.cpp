// Angle math: the sine and arctangent tables are computed by the compiler from their
// definitions (power series in long double, evaluated only at compile time), so the
// running game uses integers only.
#include "game/objects/angle_math.h"

namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;

// Series for |r| <= pi/4: both converge to long double precision well within 30 terms.
constexpr long double SeriesSin(long double r) {
    long double term = r, sum = r;
    for (int n = 1; n < 30; ++n) {
        term *= -r * r / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}
constexpr long double SeriesCos(long double r) {
    long double term = 1, sum = 1;
    for (int n = 1; n < 30; ++n) {
        term *= -r * r / ((2 * n - 1) * (2 * n));
        sum += term;
    }
    return sum;
}

// sin(2 pi i / 256) through the quarter-wave symmetries, so that the quarter points
// come out exact.
constexpr long double SinOfStep(int i) {
    const int quadrant = (i / 64) & 3;
    const int j = i & 63; // 0..63 within the quadrant
    long double s;
    if (quadrant == 0 || quadrant == 2)
        s = j <= 32 ? SeriesSin(kPi * j / 128) : SeriesCos(kPi * (64 - j) / 128);
    else
        s = j <= 32 ? SeriesCos(kPi * j / 128) : SeriesSin(kPi * (64 - j) / 128);
    return quadrant < 2 ? s : -s;
}

// atan(x) for 0 <= x <= 1, from atan(x) = pi/4 + atan((x - 1) / (x + 1)) above
// tan(pi/8), so that the series argument stays below 0.42.
constexpr long double SeriesAtan(long double x) {
    long double base = 0;
    if (x > 0.41421356L) {
        base = kPi / 4;
        x = (x - 1) / (x + 1);
    }
    long double power = x, sum = 0;
    for (int n = 0; n < 60; ++n) {
        sum += (n % 2 == 0 ? power : -power) / (2 * n + 1);
        power *= x * x;
    }
    return base + sum;
}

constexpr std::array<int16_t, kSineEntries> Math_BuildSineTable() {
    std::array<int16_t, kSineEntries> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = static_cast<int16_t>(256 * SinOfStep(i)); // truncates toward zero
    // Two entries are defined as -117, not the -115 of the rule.
    t[147] = -117;
    t[237] = -117;
    for (int i = 256; i < kSineEntries; ++i)
        t[i] = t[i - 256];
    return t;
}

constexpr std::array<uint8_t, kAtanEntries> Math_BuildAtanTable() {
    std::array<uint8_t, kAtanEntries> t{};
    for (int i = 0; i < kAtanEntries; ++i)
        t[i] = static_cast<uint8_t>(SeriesAtan(i / 256.0L) * 256 / (2 * kPi) + 0.5L);
    return t;
}

} // namespace

constinit const std::array<int16_t, kSineEntries> SineTable = Math_BuildSineTable();
constinit const std::array<uint8_t, kAtanEntries> AtanTable = Math_BuildAtanTable();

int16_t Math_Sin(uint8_t angle) {
    return SineTable[angle];
}

void Math_SinCos(uint8_t angle, int16_t* sine, int16_t* cosine) {
    if (sine != nullptr) *sine = SineTable[angle];
    if (cosine != nullptr) *cosine = SineTable[angle + 64];
}

uint8_t Math_Atan2(int16_t x, int16_t y) {
    if (x == 0 && y == 0) return 64;
    const int32_t ax = x < 0 ? -x : x;
    const int32_t ay = y < 0 ? -y : y;
    int32_t a = ax > ay ? AtanTable[ay * 256 / ax] : 64 - AtanTable[ax * 256 / ay];
    if (x < 0) a = 128 - a;
    if (y < 0) a = 256 - a;
    return static_cast<uint8_t>(a); // the zero angle of "256 - 0" wraps to 0
}
