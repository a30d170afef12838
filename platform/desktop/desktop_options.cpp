/*
 * Reads the command line from left to right into DesktopOptions and stops at the first argument it
 * cannot use. Help and version are only recorded as flags, and reading goes on after them, so a
 * bad option behind --help is still an error. Nothing is printed here: the texts and the error
 * message are left to the caller.
 */
#include "platform/desktop/desktop_options.h"

#include <string_view>

#include "platform/desktop/settings.h"

const char DesktopUsage[] =
    "usage: zorvan-desktop [--scale N] [--fullscreen] [--help] [--version]\n";

// The scale range and the two seconds are typed out here, so they must follow kMinScale, kMaxScale
// and kQuitConfirmMs by hand.
const char DesktopHelp[] =
    "\n"
    "The ZORVAN platform game in a resizable window.\n"
    "\n"
    "  --scale N      open the window at N times the 398x224 picture (1 to 16)\n"
    "  --fullscreen   start in fullscreen\n"
    "  --help         show this text\n"
    "  --version      show the version\n"
    "\n"
    "Keys: arrows move; Enter, keypad Enter or Space is Start; A/Z, S/X and D/C are the\n"
    "buttons A, B and C. P or Pause pauses; Escape pauses, and a second Escape within\n"
    "two seconds quits; F11 or Alt+Enter switches fullscreen.\n"
    "Gamepad: d-pad or left stick, south / east / west face buttons are A / B / C,\n"
    "Start is Start.\n"
    "Settings: $XDG_CONFIG_HOME/zorvan/desktop.conf (or ~/.config/zorvan/desktop.conf),\n"
    "written with the defaults on the first start.\n";

bool Desktop_ParseArguments(int argc, const char* const* argv, DesktopOptions& options,
                            std::string& error) {
    // Argument 0 is the program's name. Options are stored as they are met, so after a failure
    // those before the bad one remain set.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--scale") {
            if (i + 1 >= argc) {
                error = "--scale: missing value";
                return false;
            }
            // The next argument is consumed whatever it looks like: in "--scale --help" the second
            // word is the scale's value, not an option.
            std::string_view value = argv[++i];
            if (!Settings_ParseScale(value, options.scale)) {
                error = "--scale: expected a whole number from " + std::to_string(kMinScale) +
                        " to " + std::to_string(kMaxScale) + ", got '" + std::string(value) + "'";
                return false;
            }
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return false;
        }
    }
    return true;
}
