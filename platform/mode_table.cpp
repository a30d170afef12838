// The game modes' routines, by number. Modes without a routine here (4 to 7, and those
// not yet written) restart the game from the logo screen.
#include "platform/mode_table.h"

#include "game/screens/intro.h"
#include "game/screens/logo.h"
#include "game/screens/title.h"

const ModeRoutine GameModeTable[kGameModeCount] = {
    Logo_Main,  // 0: logo screen
    Title_Main, // 1: title screen
    nullptr,    // 2: level, attract demo
    nullptr,    // 3: level, normal play
    nullptr,    // 4
    nullptr,    // 5
    nullptr,    // 6
    nullptr,    // 7
    Intro_Main, // 8: intro scene
};
