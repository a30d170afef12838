// zorvan-desktop's command line:
//   zorvan-desktop [--scale N] [--fullscreen] [--help] [--version]
// --scale and --fullscreen override the settings file for this start.
#pragma once
#include <string>

struct DesktopOptions {
    int scale = 0; // 0: as the settings say
    bool fullscreen = false;
    bool help = false;
    bool version = false;
};

extern const char DesktopUsage[]; // the usage line, ending in a newline
extern const char DesktopHelp[];  // --help after the usage line: options, keys, pad, settings

// False with error set for an unknown option or a bad value.
bool Desktop_ParseArguments(int argc, const char* const* argv, DesktopOptions& options,
                            std::string& error);
