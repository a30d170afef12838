// zorvan-desktop's settings: the keys behind each pad button, the window's scale and
// whether it starts fullscreen. They live in a small commented text file,
// $XDG_CONFIG_HOME/zorvan/desktop.conf, written with the defaults on the first start:
//
//   # comment
//   start = Return, Keypad Enter, Space
//   scale = 2
//   fullscreen = no
//
// Keys are SDL key names, up to four per button. A line that cannot be used is reported
// with its number and ignored; the setting keeps its default.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Pad buttons in the order of the file, with their pad bits.
constexpr int kPadButtons = 8;
constexpr int kKeysPerButton = 4;
extern const char* const PadButtonNames[kPadButtons]; // "up" ... "start"
extern const uint8_t PadButtonBits[kPadButtons];

constexpr int kMinScale = 1;
constexpr int kMaxScale = 16;

struct DesktopSettings {
    // Scancodes behind each button of PadButtonNames; 0 (unknown) ends a list early.
    uint16_t keys[kPadButtons][kKeysPerButton];
    int scale;       // window size at start as a multiple of the picture, kMinScale..kMaxScale
    bool fullscreen; // start in desktop fullscreen
};

// The game's keys, the usual alternatives (Space and keypad Enter for Start, Z / X / C
// for A / B / C), scale 2, windowed.
DesktopSettings Settings_Defaults();

// A scale from kMinScale to kMaxScale in decimal; false (scale unchanged) otherwise.
bool Settings_ParseScale(std::string_view value, int& scale);

// The file written on the first start: the defaults with comments.
std::string Settings_DefaultText();

// Reads settings text over settings. Each line that cannot be used adds
// "line N: what is wrong" to problems and changes nothing.
void Settings_Parse(std::string_view text, DesktopSettings& settings,
                    std::vector<std::string>& problems);

// The settings file for the given $XDG_CONFIG_HOME and $HOME (either may be null):
// XDG_CONFIG_HOME/zorvan/desktop.conf if it is an absolute path, else
// HOME/.config/zorvan/desktop.conf; empty when HOME is not absolute either.
std::string Settings_Path(const char* xdg_config_home, const char* home);

// Writes text as a new file at path, creating its folders: through a temporary file in
// the same folder that is linked into place, so that an existing file is never
// overwritten and a half-written one never appears. False with error set on failure;
// a file that appeared at path meanwhile counts as success.
bool Settings_WriteNew(const std::string& path, std::string_view text, std::string& error);

// The settings of this start: the defaults, then the file at path. A missing file is
// created with the defaults; problems (bad lines, unwritable folders) go to report as
// whole lines "zorvan-desktop: ...".
DesktopSettings Settings_Load(const std::string& path, std::vector<std::string>& report);
