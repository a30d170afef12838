// The settings file: one "name = value" per line, "#" starts a comment. Key names are
// SDL's own (SDL_GetScancodeName), so that what the file says matches what SDL calls a
// key; SDL's name lookup needs no SDL start-up.
#include "platform/desktop/settings.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "platform/input.h"
#include "platform/safe_file.h"

// Loading starts from the built-in defaults and lays the file's lines over them, so a setting the
// file omits keeps its default. Settings_Load reads the whole text, Settings_Parse cuts it into
// lines, and ParseSetting passes each value to the check for its name, which stores it only once
// the whole value is accepted. Errors travel back as strings, empty meaning success, and end up in
// the caller's report. When the file does not exist, Settings_DefaultText builds one from the same
// defaults and Settings_WriteNew puts it on disk.
const char* const PadButtonNames[kPadButtons] = {"up", "down", "left", "right",
                                                 "a",  "b",    "c",    "start"};
// Entry i belongs to PadButtonNames[i], and the same i selects the row in DesktopSettings::keys. A
// change of order has to be made in both arrays and in Settings_Defaults.
const uint8_t PadButtonBits[kPadButtons] = {kPadUp, kPadDown, kPadLeft, kPadRight,
                                            kPadA,  kPadB,    kPadC,    kPadStart};

namespace {
// The keys the desktop host keeps for itself: binding them to a button would press it
// whenever the player pauses, quits or toggles fullscreen.
constexpr SDL_Scancode kHostKeys[] = {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_P, SDL_SCANCODE_PAUSE,
                                      SDL_SCANCODE_F11};

// The result is a view into the caller's text, not a copy. Dropping a trailing '\r' lets files
// with CRLF line ends parse like any other.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The match is exact, including case; -1 tells ParseSetting to try the other setting names.
int ButtonIndex(std::string_view name) {
    for (int i = 0; i < kPadButtons; ++i) {
        if (name == PadButtonNames[i]) return i;
    }
    return -1;
}

// A comma-separated list of key names into one button's keys; empty, or what is wrong.
std::string ParseKeys(std::string_view value, uint16_t (&keys)[kKeysPerButton]) {
    // Collected apart from keys, so an error in a later name leaves the button's old list whole.
    // The zero fill ends a list of fewer than four keys.
    uint16_t parsed[kKeysPerButton] = {};
    int count = 0;
    for (;;) {
        size_t comma = value.find(',');
        // With no comma left, find gives npos and substr takes the rest, which is the last name.
        // The std::string supplies the terminating null SDL needs.
        std::string name(Trim(value.substr(0, comma)));
        // Also refuses an empty value and a trailing comma: "Z," yields "Z", then an empty name. A
        // button therefore cannot be left without keys.
        if (name.empty()) return "empty key name";
        SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
        if (code == SDL_SCANCODE_UNKNOWN) return "unknown key \"" + name + "\"";
        for (SDL_Scancode host : kHostKeys) {
            if (code == host) return "key \"" + name + "\" is kept for pause, quit or fullscreen";
        }
        // Tested before storing, so a fourth key still fits and a fifth is refused instead of
        // running past the array.
        if (count == kKeysPerButton) return "more than " + std::to_string(kKeysPerButton) + " keys";
        // SDL scancodes stay below 512, so 16 bits hold them.
        parsed[count++] = uint16_t(code);
        if (comma == std::string_view::npos) break;
        value.remove_prefix(comma + 1);
    }
    // Copies all four slots, so a shorter list leaves no keys of the previous one behind.
    std::memcpy(keys, parsed, sizeof(parsed));
    return {};
}

std::string ParseSetting(std::string_view name, std::string_view value, DesktopSettings& settings) {
    // A button named on several lines gets the keys of the last usable one; lists are replaced,
    // not merged.
    if (int button = ButtonIndex(name); button >= 0) return ParseKeys(value, settings.keys[button]);
    if (name == "scale") {
        if (!Settings_ParseScale(value, settings.scale))
            return "scale: expected a whole number from " + std::to_string(kMinScale) + " to " +
                   std::to_string(kMaxScale) + ", got \"" + std::string(value) + "\"";
        return {};
    }
    if (name == "fullscreen") {
        if (value != "yes" && value != "no")
            return "fullscreen: expected yes or no, got \"" + std::string(value) + "\"";
        settings.fullscreen = value == "yes";
        return {};
    }
    return "unknown setting \"" + std::string(name) + "\"";
}

std::string KeyList(const uint16_t (&keys)[kKeysPerButton]) {
    std::string list;
    for (uint16_t code : keys) {
        if (code == 0) break;
        if (!list.empty()) list += ", ";
        list += SDL_GetScancodeName(SDL_Scancode(code));
    }
    return list;
}

// mkdir -p with private folders for the ones it creates.
bool MakeFolders(const std::string& folder, std::string& error) {
    // Searching from index 1 skips the root slash: "/home/u/.config" tries "/home", "/home/u",
    // then the whole path once no slash is left.
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = part + ": " + std::strerror(errno);
            return false;
        }
        if (slash == std::string::npos) return true;
    }
}
} // namespace

bool Settings_ParseScale(std::string_view value, int& scale) {
    int parsed = 0;
    // from_chars skips no spaces and reports overflow through ec. Requiring end at the last
    // character refuses "2x", which would otherwise parse as 2; "17" parses but fails the range
    // test.
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    if (ec != std::errc() || end != value.data() + value.size() || parsed < kMinScale ||
        parsed > kMaxScale)
        return false;
    scale = parsed;
    return true;
}

DesktopSettings Settings_Defaults() {
    // Rows follow PadButtonNames. Slots not listed become 0, which is where KeyList stops.
    return {{
                {SDL_SCANCODE_UP},
                {SDL_SCANCODE_DOWN},
                {SDL_SCANCODE_LEFT},
                {SDL_SCANCODE_RIGHT},
                {SDL_SCANCODE_A, SDL_SCANCODE_Z},
                {SDL_SCANCODE_S, SDL_SCANCODE_X},
                {SDL_SCANCODE_D, SDL_SCANCODE_C},
                {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_SPACE},
            },
            2,
            false};
}

// Values come from Settings_Defaults and key names from SDL, so the text reads back through
// Settings_Parse as the same settings.
std::string Settings_DefaultText() {
    const DesktopSettings defaults = Settings_Defaults();
    std::string text =
        "# zorvan-desktop settings. One \"name = value\" per line; \"#\" starts a comment.\n"
        "# Delete this file to get the defaults back.\n"
        "#\n"
        "# The keys behind each pad button, by SDL key name (\"Return\", \"Space\",\n"
        "# \"Keypad Enter\", \"Left\", \"A\" ...), up to four per button, separated by commas.\n"
        "# Escape, P, Pause and F11 are kept for quitting, pausing and fullscreen.\n";
    for (int i = 0; i < kPadButtons; ++i)
        text += std::string(PadButtonNames[i]) + " = " + KeyList(defaults.keys[i]) + "\n";
    text += "\n# The window's size at start as a multiple of the 398x224 picture (" +
            std::to_string(kMinScale) + " to " + std::to_string(kMaxScale) +
            ").\nscale = " + std::to_string(defaults.scale) +
            "\n\n# Start in fullscreen: yes or no (F11 or Alt+Enter switch while playing).\n"
            "fullscreen = " +
            (defaults.fullscreen ? "yes" : "no") + "\n";
    return text;
}

void Settings_Parse(std::string_view text, DesktopSettings& settings,
                    std::vector<std::string>& problems) {
    int number = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so reported numbers match those in
        // an editor.
        ++number;
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline consumes all remaining text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // The comment is cut before trimming, so "scale = 3 # big" leaves "scale = 3".
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        size_t equals = line.find('=');
        std::string problem;
        if (equals == std::string_view::npos)
            problem = "expected \"name = value\"";
        else
            problem =
                ParseSetting(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)), settings);
        if (!problem.empty()) problems.push_back("line " + std::to_string(number) + ": " + problem);
    }
}

std::string Settings_Path(const char* xdg_config_home, const char* home) {
    // Testing for a leading slash turns down an empty value as well as a relative one.
    if (xdg_config_home != nullptr && xdg_config_home[0] == '/')
        return std::string(xdg_config_home) + "/zorvan/desktop.conf";
    if (home != nullptr && home[0] == '/')
        return std::string(home) + "/.config/zorvan/desktop.conf";
    return {};
}

bool Settings_WriteNew(const std::string& path, std::string_view text, std::string& error) {
    const size_t slash = path.rfind('/');
    const std::string folder = path.substr(0, slash);
    if (!MakeFolders(folder, error)) return false;
    // Private, like the folders: the file names the player's keys and nothing else
    // needs to read it.
    SafeFile file;
    if (int e = SafeFile_Create(path, 0600, file); e != 0) {
        error = folder + ": " + std::strerror(e);
        return false;
    }
    bool written = true;
    // write may take only part of the text; rest keeps what is still to go, and an interrupted
    // call is simply repeated.
    for (std::string_view rest = text; written && !rest.empty();) {
        ssize_t n = write(file.fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) rest.remove_prefix(size_t(n));
    }
    // On the disk before it takes the name, so that a crash cannot leave an empty file.
    written = written && fsync(file.fd) == 0;
    // close stands first in the expression so that it runs even after a failed write.
    written = close(file.fd) == 0 && written;
    // Saved before later calls can change errno.
    int e = errno;
    file.fd = -1;
    if (written) e = SafeFile_Place(file, path, SafePlace::kKeepExisting);
    SafeFile_Discard(file);
    if (!written || e != 0) error = path + ": " + std::strerror(e);
    return written && e == 0;
}

DesktopSettings Settings_Load(const std::string& path, std::vector<std::string>& report) {
    DesktopSettings settings = Settings_Defaults();
    if (path.empty()) {
        report.push_back("zorvan-desktop: no settings file: neither XDG_CONFIG_HOME nor HOME "
                         "is an absolute path; using the defaults");
        return settings;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        std::string error;
        // Only a missing file leads to writing one; a file that exists but cannot be opened is
        // reported and left as it is.
        if (errno != ENOENT)
            report.push_back("zorvan-desktop: " + path + ": " + std::strerror(errno) +
                             "; using the defaults");
        else if (!Settings_WriteNew(path, Settings_DefaultText(), error))
            report.push_back("zorvan-desktop: cannot write the default settings: " + error);
        return settings;
    }
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof(buffer), file)) > 0;)
        text.append(buffer, n);
    std::fclose(file);
    std::vector<std::string> problems;
    Settings_Parse(text, settings, problems);
    for (const std::string& problem : problems)
        report.push_back("zorvan-desktop: " + path + ": " + problem + " (ignored)");
    return settings;
}
