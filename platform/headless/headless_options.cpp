// Command line and input script parsing of the windowless host. Everything is checked
// before the game starts, so a bad argument never leaves a half-written trace behind.
#include "platform/headless/headless_options.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/input.h"

namespace {
// Turns argv into a HeadlessOptions the host can follow without further checks on numbers or
// order. Headless_ParseArguments walks the arguments first, then checks the shots against the last
// frame, sorts them, and finally reads the input script through Headless_ParseInputScript, which
// uses the same number parser. During the run the host calls Headless_KeysAt with a cursor it
// owns, so looking up a frame's keys needs no search from the start. The first problem found ends
// parsing with false and a message in error.
struct KeyName {
    std::string_view name;
    uint8_t button;
};

// Read in both directions: ParseKeys looks a name up, and Headless_KeysText walks the table, so
// the order here is the order of names in its output.
constexpr KeyName KeyNameTable[] = {
    {"up", kPadUp}, {"down", kPadDown}, {"left", kPadLeft}, {"right", kPadRight},
    {"a", kPadA},   {"b", kPadB},       {"c", kPadC},       {"start", kPadStart},
};

// A decimal number of at least 1, digits only; at most 18 digits so it cannot overflow.
bool ParseCount(std::string_view text, uint64_t& value) {
    if (text.empty() || text.size() > 18) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + uint64_t(c - '0');
    }
    // Refuses "0" and "000". Callers rely on this, because 0 means "not given" in frames and
    // quit_at and "not started" in the cursor's step_end.
    return value >= 1;
}

// Splits at each '+' and ORs the bits together, so "up+a" gives 0x41 and a repeated name changes
// nothing. "-" counts as no keys only when it is the whole text. On failure bad holds the part
// that matched no name.
bool ParseKeys(std::string_view text, uint8_t& keys, std::string& bad) {
    keys = 0;
    if (text == "-") return true;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('+', start);
        std::string_view part =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        auto key = std::find_if(std::begin(KeyNameTable), std::end(KeyNameTable),
                                [&](const KeyName& k) { return k.name == part; });
        // An empty part matches no name either, so "a+", "+a" and "a++b" are refused with an empty
        // name in bad.
        if (key == std::end(KeyNameTable)) {
            bad = std::string(part);
            return false;
        }
        keys |= key->button;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

bool IsBlank(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}
} // namespace

// Steps of 3 and 2 frames cover frames 1 to 3 and 4 to 5: frame 4 passes step_end 3, which moves
// to step 1 and makes step_end 5. Frame 6 runs off the end and yields 0, as does an empty script.
uint8_t Headless_KeysAt(const std::vector<HeadlessInputStep>& steps, HeadlessInputCursor& cursor,
                        uint64_t frame) {
    if (cursor.step_end == 0 && !steps.empty()) cursor.step_end = steps[0].count;
    // A loop, not a single test, so that a caller that skips frames still lands on the right step.
    while (cursor.step < steps.size() && frame > cursor.step_end) {
        if (++cursor.step < steps.size()) cursor.step_end += steps[cursor.step].count;
    }
    return cursor.step < steps.size() ? steps[cursor.step].keys : 0;
}

// The result can be fed back to ParseKeys and gives the same bits. Names come out in table order,
// whatever order a script used: "start+up" becomes "up+start".
std::string Headless_KeysText(uint8_t keys) {
    std::string text;
    for (const KeyName& key : KeyNameTable)
        if (keys & key.button) {
            if (!text.empty()) text += '+';
            text += key.name;
        }
    return text.empty() ? "-" : text;
}

// Steps are appended as their lines are read, so after a failure steps still holds those before
// the bad line.
bool Headless_ParseInputScript(std::istream& in, const std::string& name,
                               std::vector<HeadlessInputStep>& steps, std::string& error) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // IsBlank must come first: it guarantees that the search for the first character finds
        // one, so the index is valid.
        if (IsBlank(line) || line[line.find_first_not_of(" \t")] == '#') continue;
        std::istringstream fields(line);
        std::string count_text, keys_text, extra;
        // The third field exists only to catch surplus text, such as a remark after the keys.
        // Splitting at whitespace also drops the carriage return of a CRLF line.
        fields >> count_text >> keys_text >> extra;
        std::string where = name + ":" + std::to_string(number) + ": ";
        HeadlessInputStep step{};
        std::string bad;
        if (keys_text.empty() || !extra.empty()) {
            error = where + "expected 'COUNT KEYS', got '" + line + "'";
            return false;
        }
        if (!ParseCount(count_text, step.count)) {
            error = where + "COUNT must be a frame count of at least 1, got '" + count_text + "'";
            return false;
        }
        if (!ParseKeys(keys_text, step.keys, bad)) {
            error = where + "unknown key '" + bad +
                    "' (keys: up down left right a b c start, joined by '+', or '-')";
            return false;
        }
        steps.push_back(step);
    }
    return true;
}

bool Headless_ParseArguments(int argc, const char* const* argv, HeadlessOptions& options,
                             std::string& error) {
    bool seen_frames = false, seen_quit = false, seen_input = false, seen_trace = false;
    bool seen_watch = false;
    std::string input_path;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        bool takes_value = arg == "--frames" || arg == "--quit-at" || arg == "--input" ||
                           arg == "--shot" || arg == "--trace" || arg == "--watch";
        if (arg == "--stats") {
            options.stats = true;
            continue;
        }
        if (!takes_value) {
            error = "unknown argument '" + std::string(arg) + "'";
            return false;
        }
        // The next argument is taken as the value whatever it looks like: "--trace --stats" traces
        // to a file named "--stats".
        if (i + 1 >= argc) {
            error = std::string(arg) + ": missing value";
            return false;
        }
        std::string_view value = argv[++i];
        // Marks an option as seen and returns true the first time; a second use sets error and
        // returns false. --shot doesn't go through it because it may be repeated.
        auto once = [&](bool& seen) {
            if (seen) error = std::string(arg) + ": given twice";
            bool first = !seen;
            seen = true;
            return first;
        };
        if (arg == "--frames" || arg == "--quit-at") {
            if (!once(arg == "--frames" ? seen_frames : seen_quit)) return false;
            uint64_t& target = arg == "--frames" ? options.frames : options.quit_at;
            if (!ParseCount(value, target)) {
                error = std::string(arg) + ": expected a frame number of at least 1, got '" +
                        std::string(value) + "'";
                return false;
            }
        } else if (arg == "--input") {
            if (!once(seen_input)) return false;
            input_path = value;
        } else if (arg == "--trace") {
            if (!once(seen_trace)) return false;
            if (value.empty()) {
                error = "--trace: empty file name";
                return false;
            }
            options.trace_path = value;
        } else if (arg == "--watch") {
            if (!once(seen_watch)) return false;
            if (value.empty()) {
                error = "--watch: empty file name";
                return false;
            }
            options.watch_path = value;
        } else {
            // Splits at the first colon, so the path may contain more: "12:out:1.png" is frame 12
            // and path "out:1.png".
            size_t colon = value.find(':');
            HeadlessShot shot{};
            if (colon == std::string_view::npos ||
                !ParseCount(value.substr(0, colon), shot.frame) || colon + 1 == value.size()) {
                error = "--shot: expected F:FILE.png with a frame number of at least 1, got '" +
                        std::string(value) + "'";
                return false;
            }
            shot.path = value.substr(colon + 1);
            options.shots.push_back(shot);
        }
    }

    // A shot of a frame that is never reached would silently not be written.
    uint64_t last = 0;
    // The run ends at the smaller of the limits given: --frames 100 --quit-at 60 makes last 60,
    // and a shot of frame 60 is still accepted. With neither, last stays 0 and no shot is refused.
    if (options.frames != 0) last = options.frames;
    if (options.quit_at != 0 && (last == 0 || options.quit_at < last)) last = options.quit_at;
    for (const HeadlessShot& shot : options.shots) {
        if (last != 0 && shot.frame > last) {
            error = "--shot: frame " + std::to_string(shot.frame) + " comes after the last frame " +
                    std::to_string(last);
            return false;
        }
    }
    // The host compares only the next unwritten shot with the current frame, so one out of order
    // would block those behind it. Shots of the same frame keep their command line order.
    std::stable_sort(
        options.shots.begin(), options.shots.end(),
        [](const HeadlessShot& a, const HeadlessShot& b) { return a.frame < b.frame; });

    if (seen_input) {
        std::ifstream script(input_path);
        if (!script) {
            error = "--input: cannot open '" + input_path + "'";
            return false;
        }
        if (!Headless_ParseInputScript(script, input_path, options.input, error)) return false;
        // A directory opens like a file but fails at the first read, which would
        // otherwise look like an empty script.
        if (script.bad()) {
            error = "--input: cannot read '" + input_path + "'";
            return false;
        }
    }
    return true;
}
