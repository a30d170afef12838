// The logo's palette animation one step at a time: where the sweep band lands at its
// telling positions, the colours it never touches, the settle rows and the length.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/palette/cycle.h"
#include "game/palette/palette.h"
#include "game/screens/logo.h"

namespace {

constexpr uint16_t kWhite = 0x0EEE;
constexpr uint16_t kBand[6] = {0x0EEE, 0x0EEA, 0x0EE4, 0x0EC0, 0x0EE4, 0x0EEA};

// Starts the animation as the logo screen does, on an all-white palette.
void StartLogo() {
    std::fill(std::begin(Palette), std::end(Palette), kWhite);
    PaletteCycleStep = static_cast<uint16_t>(-10);
    PaletteCycleTimer = 0;
}

// The colours that are not white.
std::vector<std::pair<int, uint16_t>> Tinted() {
    std::vector<std::pair<int, uint16_t>> out;
    for (int i = 0; i < 64; i++)
        if (Palette[i] != kWhite) out.push_back({i, Palette[i]});
    return out;
}

} // namespace

TEST(LogoPalette, SweepBandLandsWhereItsPositionSays) {
    // Band position before the step -> the band entries written, colour by colour.
    // Entry 0 is white, so it only shows as a colour restored behind the band.
    struct Case {
        int16_t pos;
        std::vector<std::pair<int, int>> colour_entry;
    } cases[] = {
        {-10, {{17, 5}}},
        {-2, {{17, 1}, {18, 2}, {19, 3}, {20, 4}, {21, 5}}},
        {2, {{17, 0}, {18, 1}, {19, 2}, {20, 3}, {21, 4}, {22, 5}}},
        {30, {{31, 0}, {33, 1}, {34, 2}, {35, 3}, {36, 4}, {37, 5}}},
        {62, {{47, 0}, {49, 1}, {50, 2}, {51, 3}, {52, 4}, {53, 5}}},
        {94, {{63, 0}}},
        {98, {}},
    };
    for (const Case& c : cases) {
        StartLogo();
        PaletteCycleStep = static_cast<uint16_t>(c.pos);
        std::fill(std::begin(Palette), std::end(Palette), 0x0123); // shows every write
        ASSERT_EQ(Logo_PaletteStep(), 1);
        std::vector<std::pair<int, uint16_t>> written;
        for (int i = 0; i < 64; i++)
            if (Palette[i] != 0x0123) written.push_back({i, Palette[i]});
        std::vector<std::pair<int, uint16_t>> expected;
        for (auto [colour, entry] : c.colour_entry)
            expected.push_back({colour, kBand[entry]});
        EXPECT_EQ(written, expected) << "pos " << c.pos;
    }
}

TEST(LogoPalette, SweepVisitsEachStripColourOnceThenSettlesInFourRows) {
    StartLogo();
    std::vector<int16_t> positions;
    int calls = 0;
    bool touched[64] = {};
    while (true) {
        if ((PaletteCycleTimer & 0xFF) == 0)
            positions.push_back(static_cast<int16_t>(PaletteCycleStep));
        int more = Logo_PaletteStep();
        calls++;
        for (int i = 0; i < 64; i++)
            touched[i] |= Palette[i] != kWhite;
        if (!more) break;
        ASSERT_LT(calls, 200);
    }
    EXPECT_EQ(calls, 76);
    ASSERT_EQ(positions.size(), 51u);
    EXPECT_EQ(positions.front(), -10);
    EXPECT_EQ(positions[4], -2);
    EXPECT_EQ(positions[5], 2);
    EXPECT_EQ(positions.back(), 98);
    for (int16_t p : positions)
        EXPECT_NE(p % 32, 0) << p;

    // Never changed: 0, 1, 7..16, 32, 48.
    for (int i : {0, 1, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 32, 48})
        EXPECT_FALSE(touched[i]) << i;
    // The last row: shades 2..6 and a blue strip.
    std::vector<std::pair<int, uint16_t>> expected = {
        {2, 0x0EEA}, {3, 0x0EE4}, {4, 0x0EC0}, {5, 0x0EA0}, {6, 0x0E80}};
    for (int i = 16; i < 64; i++)
        if (i % 16 != 0) expected.push_back({i, 0x0E00});
    EXPECT_EQ(Tinted(), expected);
    // Finished: the step stays on the last row.
    EXPECT_EQ(PaletteCycleStep, 36);
}

TEST(LogoPalette, SettleRowsArriveEveryFifthCall) {
    StartLogo();
    for (int i = 0; i < 51; i++)
        Logo_PaletteStep(); // the whole sweep
    ASSERT_EQ(PaletteCycleTimer, 0x0401);
    // The strip colour after each of the 25 settle calls.
    std::vector<uint16_t> strip;
    for (int i = 0; i < 25; i++) {
        Logo_PaletteStep();
        strip.push_back(Palette[17]);
    }
    for (int call = 1; call <= 25; call++) {
        uint16_t want = call < 5    ? kWhite
                        : call < 10 ? 0x0EEA
                        : call < 15 ? 0x0EC0
                        : call < 20 ? 0x0E60
                                    : 0x0E00;
        EXPECT_EQ(strip[call - 1], want) << "settle call " << call;
    }
}
