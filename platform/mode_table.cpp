// The game modes' routines, by number. Modes without a routine here (4 to 7, and those
// not yet written) restart the game from the logo screen.
#include "platform/mode_table.h"

#include "game/screens/title.h"
#include "platform/frame_interrupt.h"

void BlankScreen_Main() {
    for (;;) {
        FrameRoutine = kFrameRoutineLogo;
        WaitForFrame();
    }
}

const ModeRoutine GameModeTable[kGameModeCount] = {
    BlankScreen_Main, // 0: logo screen (stand-in until the logo screen exists)
    Title_Main,       // 1: title screen
    nullptr,          // 2: level, attract demo
    nullptr,          // 3: level, normal play
    nullptr,          // 4
    nullptr,          // 5
    nullptr,          // 6
    nullptr,          // 7
    nullptr,          // 8: intro scene
};
