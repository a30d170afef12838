// The game-mode loop: dispatch on the low seven bits of GameMode, and the restart with
// a video reset when a mode has no routine.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/palette/palette.h"
#include "platform/game_main.h"
#include "vdp/vdp.h"

namespace {
std::string Calls; // one letter per mode routine run
uint8_t TitleExit; // what the fake title leaves in GameMode
bool LogoSawReset; // the logo started on cleared video memory and palettes

void Dirty() {
    Vdp.vram[0x1234] = 0x77;
    Vdp.cram[9] = 0x0EEE;
    Palette[3] = PaletteTarget[4] = PaletteAlt[5] = PaletteAltTarget[6] = 0x0222;
}

void FakeLogo() {
    Calls += 'L';
    LogoSawReset = GameMode == 0 && Vdp.vram[0x1234] == 0 && Vdp.cram[9] == 0 && Palette[3] == 0 &&
                   PaletteTarget[4] == 0 && PaletteAlt[5] == 0 && PaletteAltTarget[6] == 0;
    GameMode = 0x81; // the title, with the loading bit set
}

void FakeTitle() {
    Calls += 'T';
    GameMode = TitleExit;
}

const ModeRoutine FakeModeTable[] = {FakeLogo, FakeTitle, nullptr, nullptr, nullptr,
                                     nullptr,  nullptr,   nullptr, nullptr};
} // namespace

TEST(GameMain, BitSevenIsIgnoredAndAModeWithoutRoutineEndsThePass) {
    // 0x84 is mode 4 with the loading bit; 9 lies past the table.
    for (uint8_t exit_mode : {uint8_t(7), uint8_t(0x7F), uint8_t(0x84), uint8_t(9)}) {
        SCOPED_TRACE(int(exit_mode));
        Calls.clear();
        TitleExit = exit_mode;
        GameMode = 0x55; // whatever the previous pass left
        Dirty();
        Game_RunModes(FakeModeTable, std::size(FakeModeTable));
        EXPECT_EQ(Calls, "LT");
        EXPECT_TRUE(LogoSawReset);
    }
}

TEST(GameMain, ResetVideoPutsTablesInPlaceAndClearsMemoryAndPalettes) {
    std::memset(Vdp.vram, 0x5A, sizeof(Vdp.vram));
    for (uint16_t& c : Vdp.cram)
        c = 0x0EEE;
    for (int i = 0; i < kPaletteColours; ++i) {
        Palette[i] = PaletteTarget[i] = PaletteAlt[i] = PaletteAltTarget[i] = 0x0222;
    }
    Vdp.backdrop_colour = 12;
    Game_ResetVideo();
    EXPECT_EQ(Vdp.plane_a_base, 0xC000u);
    EXPECT_EQ(Vdp.plane_b_base, 0xE000u);
    EXPECT_EQ(Vdp.sprite_base, 0xF800u);
    EXPECT_EQ(Vdp.hscroll_base, 0xFC00u);
    EXPECT_EQ(Vdp.plane_width, 64u);
    EXPECT_EQ(Vdp.plane_height, 32u);
    EXPECT_EQ(Vdp.backdrop_colour, 0);
    for (uint8_t b : Vdp.vram)
        ASSERT_EQ(b, 0);
    for (uint16_t c : Vdp.cram)
        ASSERT_EQ(c, 0);
    for (int i = 0; i < kPaletteColours; ++i) {
        ASSERT_EQ(Palette[i] | PaletteTarget[i] | PaletteAlt[i] | PaletteAltTarget[i], 0) << i;
    }
}
