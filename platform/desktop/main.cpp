// zorvan-desktop: the game as a desktop program. Reads its command line and its
// settings file, then runs the game like zorvan does.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/desktop/desktop_host.h"
#include "platform/desktop/desktop_options.h"
#include "platform/desktop/settings.h"

// The command line is settled before the settings are loaded: a bad one returns 2, and help or
// version returns 0. Otherwise problems found while loading go to stderr without stopping the
// start, command-line values are laid over the settings, and Desktop_Configure receives the result
// before Desktop_Run, whose return value becomes the exit status.
int main(int argc, char** argv) {
    DesktopOptions options;
    std::string error;
    if (!Desktop_ParseArguments(argc, argv, options, error)) {
        std::fprintf(stderr, "zorvan-desktop: %s\n%s", error.c_str(), DesktopUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(DesktopUsage, stdout);
        std::fputs(DesktopHelp, stdout);
        return 0;
    }
    if (options.version) {
        std::printf("zorvan-desktop %s\n", ZORVAN_VERSION);
        return 0;
    }

    std::vector<std::string> report;
    DesktopSettings settings =
        Settings_Load(Settings_Path(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")), report);
    for (const std::string& line : report)
        std::fprintf(stderr, "%s\n", line.c_str());
    // Zero leaves the loaded scale alone.
    if (options.scale != 0) settings.scale = options.scale;
    // The option can only switch fullscreen on.
    if (options.fullscreen) settings.fullscreen = true;

    Desktop_Configure(settings);
    return Desktop_Run(SystemConfig);
}
