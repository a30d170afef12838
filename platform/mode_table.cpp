// The game modes' routines, by number. Modes without a routine here (4 to 7) restart
// the game from the logo screen.
#include "platform/mode_table.h"

#include "game/level/level_mode.h"
#include "game/screens/intro.h"
#include "game/screens/logo.h"
#include "game/screens/title.h"

const ModeRoutine GameModeTable[kGameModeCount] = {
    Logo_Main,  // 0: logo screen
    Title_Main, // 1: title screen
    Level_Main, // 2: level, attract demo
    Level_Main, // 3: level, normal play
    nullptr,    // 4
    nullptr,    // 5
    nullptr,    // 6
    nullptr,    // 7
    Intro_Main, // 8: intro scene
};
