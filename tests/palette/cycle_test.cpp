// Colour cycling: the rows each cycle writes, its six-frame period, and the zones where
// the level cycle runs.
#include <gtest/gtest.h>

#include <vector>

#include "game/palette/cycle.h"
#include "game/palette/palette.h"
#include "platform/game_main.h"

namespace {

// Calls the cycle functions directly, one call per frame, and compares colours 40 to 43 of Palette
// with literal rows. The timer, step, ZoneAct and palettes are globals shared by the tests, so
// each case sets the ones it depends on before its first call.
std::vector<uint16_t> Cycled() {
    return std::vector<uint16_t>(Palette + 40, Palette + 44);
}

TEST(PaletteCycle, FirstCallWritesRowOneThenEverySixCalls) {
    struct CycleCase {
        const char* name;
        void (*cycle)();
        std::vector<std::vector<uint16_t>> rows; // rows 1, 2, 3, 0
    };
    const CycleCase cases[] = {
        {"zone",
         Palette_CycleZone,
         {{0x0ECA, 0x0A86, 0x0E86, 0x0EA8},
          {0x0EA8, 0x0ECA, 0x0A86, 0x0E86},
          {0x0E86, 0x0EA8, 0x0ECA, 0x0A86},
          {0x0A86, 0x0E86, 0x0EA8, 0x0ECA}}},
        {"title",
         Palette_CycleTitle,
         {{0x0EEC, 0x0C42, 0x0E86, 0x0ECA},
          {0x0ECA, 0x0EEC, 0x0C42, 0x0E86},
          {0x0E86, 0x0ECA, 0x0EEC, 0x0C42},
          {0x0C42, 0x0E86, 0x0ECA, 0x0EEC}}},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The high byte is the zone, so this is zone 0, one of those where the zone cycle runs.
        ZoneAct = 0x0001;
        PaletteCycleTimer = 0;
        PaletteCycleStep = 0;
        for (int i = 0; i < kPaletteColours; ++i)
            Palette[i] = PaletteTarget[i] = 0x0123;
        // The 25th call goes one past the full period: (24 / 6) % 4 = 0, so row 1 must come back.
        for (int call = 0; call < 25; ++call) {
            c.cycle();
            // Rows change on calls 1, 7, 13, 19 and 25: the pattern repeats every 24.
            ASSERT_EQ(Cycled(), c.rows[(call / 6) % 4]) << "call " << call + 1;
        }
        // No row contains 0x0123, so a stray write beside the four colours or into the target
        // palette shows here.
        for (int i = 0; i < kPaletteColours; ++i) {
            if (i < 40 || i > 43) {
                ASSERT_EQ(Palette[i], 0x0123) << "colour " << i;
            }
            ASSERT_EQ(PaletteTarget[i], 0x0123) << "target colour " << i;
        }
    }
}

TEST(PaletteCycle, ZoneCycleRunsOnlyInZonesZeroAndSix) {
    for (uint16_t zone_act : {0x0000, 0x0103, 0x0200, 0x0302, 0x0401, 0x0502, 0x0600}) {
        SCOPED_TRACE(testing::Message() << std::hex << zone_act);
        ZoneAct = zone_act;
        PaletteCycleTimer = 0;
        PaletteCycleStep = 0;
        Palette[40] = 0x0123;
        Palette_CycleZone();
        bool cycles = (zone_act >> 8) == 0 || (zone_act >> 8) == 6;
        EXPECT_EQ(Palette[40], cycles ? 0x0ECA : 0x0123);
        // A write leaves the timer at 5, which holds the row for the next five calls; in other
        // zones timer and step must stay at zero.
        EXPECT_EQ(PaletteCycleTimer, cycles ? 5 : 0);
        EXPECT_EQ(PaletteCycleStep, cycles ? 1 : 0);
    }
}

} // namespace
