// The game's process entry: runs the game in its window. The command line is ignored.
#include "platform/sdl/sdl_host.h"

int main(int, char**) {
    return System_Run(SystemConfig);
}
