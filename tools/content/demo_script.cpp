// Compiling attract-demo scripts.
#include "content/demo_script.h"

#include <sstream>

#include "content/content_error.h"

namespace tools {
namespace {

uint8_t ButtonBit(char c) {
    switch (c) {
    case 'U': return 0x01;
    case 'D': return 0x02;
    case 'L': return 0x04;
    case 'R': return 0x08;
    case 'B': return 0x10;
    case 'C': return 0x20;
    case 'A': return 0x40;
    case 'S': return 0x80;
    default: return 0;
    }
}

} // namespace

std::vector<DemoEntry> Demo_Compile(const std::string& text, const std::string& file,
                                    size_t entry_count) {
    std::vector<DemoEntry> entries;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); number++) {
        std::string place = "line " + std::to_string(number);
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string buttons, frames_text, extra;
        if (!(words >> buttons)) continue;
        if (!(words >> frames_text) || (words >> extra))
            Content_Fail(file, place, "expected BUTTONS FRAMES, e.g. \"R 98\"");
        uint8_t pad = 0;
        if (buttons != "-")
            for (char c : buttons) {
                uint8_t bit = ButtonBit(c);
                if (!bit)
                    Content_Fail(file, place,
                                 std::string("unknown button '") + c +
                                     "' (use U D L R A B C or -)");
                if (bit == 0x80)
                    Content_Fail(file, place, "Start cannot be held in a demo: it leaves the demo");
                pad |= bit;
            }
        long frames = 0;
        size_t used = 0;
        try {
            frames = std::stol(frames_text, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != frames_text.size() || frames < 1)
            Content_Fail(file, place,
                         "frame count \"" + frames_text + "\" must be a whole number of 1 or more");
        while (frames > 0) {
            long part = frames > 256 ? 256 : frames;
            bool first = entries.empty();
            entries.push_back({pad, uint8_t(first ? part & 0xFF : part - 1)});
            frames -= part;
        }
    }
    if (entries.size() > entry_count)
        Content_Fail(file, "",
                     "needs " + std::to_string(entries.size()) + " entries; the stream holds " +
                         std::to_string(entry_count));
    entries.resize(entry_count, DemoEntry{0, 0});
    return entries;
}

uint32_t Demo_Frames(const std::vector<DemoEntry>& entries) {
    uint32_t frames = 0;
    for (size_t i = 0; i < entries.size(); i++)
        frames +=
            i == 0 ? (entries[i].duration ? entries[i].duration : 256) : entries[i].duration + 1u;
    return frames;
}

} // namespace tools
