// Compiling attract-demo scripts.
#include "content/demo_script.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "content/content_error.h"
#include "content/source_json.h"
#include "content/table_source.h"

namespace tools {
namespace {

// Builds demo streams from a JSON manifest. For each stream, Demo_ReadManifest loads the script,
// Demo_Compile turns it into a fixed number of entries, Demo_Frames adds up how long those play
// for the minimum-length check, and the entries are flattened to bytes. Demo_Compile and
// Demo_EntryFrames share one rule for the duration byte, in which index 0 differs from the rest,
// so they must change together. Any fault throws, so no partial manifest is returned.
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
    if (entry_count > kDemoMaxEntries)
        Content_Fail(file, "",
                     "a stream of " + std::to_string(entry_count) + " entries is longer than the " +
                         std::to_string(kDemoMaxEntries) + " a demo position reaches");
    std::vector<DemoEntry> entries;
    uint64_t needed = 0; // entries the script needs so far
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); number++) {
        std::string place = "line " + std::to_string(number);
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string buttons, frames_text, extra;
        // Blank and comment-only lines are skipped but still counted, so the numbers in messages
        // match the script.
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
                // ButtonBit knows S only so that it gets this message instead of "unknown button".
                if (bit == 0x80)
                    Content_Fail(file, place, "Start cannot be held in a demo: it leaves the demo");
                // Letters combine in any order and repeats change nothing: "RA" gives 0x08 | 0x40
                // = 0x48.
                pad |= bit;
            }
        // Digits only. Entries are made only while the stream has room for them (a
        // hold of 256 frames is one entry), so a huge count is refused before it is
        // expanded; the rest is only counted, for the message.
        bool digits = !frames_text.empty() &&
                      frames_text.find_first_not_of("0123456789") == std::string::npos;
        // Longer counts than 18 digits are more than any stream holds anyway.
        uint64_t frames = !digits                   ? 0
                          : frames_text.size() > 18 ? uint64_t(1) << 60
                                                    : std::stoull(frames_text);
        if (frames < 1)
            Content_Fail(file, place,
                         "frame count \"" + frames_text + "\" must be a whole number of 1 or more");
        // Rounds up to whole entries, so 256 frames need 1 and 257 need 2. The cap keeps the sum
        // from wrapping however many huge steps follow.
        needed = std::min<uint64_t>(needed + (frames + 255) / 256, uint64_t(1) << 62);
        // needed already includes this step, so a step that does not fit adds no entries at all,
        // and neither does any step after it.
        for (; frames > 0 && needed <= entry_count;) {
            uint64_t part = frames > 256 ? 256 : frames;
            bool first = entries.empty();
            // As the first step, "R 300" splits into 256 and 44 frames: the first entry stores 256
            // & 0xFF = 0, the second 44 - 1 = 43. As a later step it would store 255 and 43.
            entries.push_back({pad, uint8_t(first ? part & 0xFF : part - 1)});
            frames -= part;
        }
    }
    if (needed > entry_count)
        Content_Fail(file, "",
                     "needs " + std::to_string(needed) + " entries; the stream holds " +
                         std::to_string(entry_count));
    // Padding is not free of time: each (0, 0) entry after the first plays one frame with nothing
    // held, and Demo_Frames counts it towards min_frames.
    entries.resize(entry_count, DemoEntry{0, 0});
    return entries;
}

uint32_t Demo_EntryFrames(size_t index, uint8_t duration) {
    if (index > 0) return duration + 1u;
    return duration == 0 ? 256u : duration;
}

uint32_t Demo_Frames(const std::vector<DemoEntry>& entries) {
    // 32 bits are ample: kDemoMaxEntries entries of 256 frames come to 2^23.
    uint32_t frames = 0;
    for (size_t i = 0; i < entries.size(); i++)
        frames += Demo_EntryFrames(i, entries[i].duration);
    return frames;
}

DemoManifest Demo_ReadManifest(const JsonSource& source, std::vector<std::string>* read) {
    const JsonAt j = source.Root();
    if (!j.IsObject()) j.Fail("must be an object of \"streams\" and \"table\"");
    j.Object({"streams", "table"});
    auto dir = std::filesystem::path(source.File()).parent_path();
    DemoManifest m;
    std::set<std::string> names;
    for (const JsonAt& s : j.Key("streams").Items()) {
        s.Object({"name", "source", "entries", "min_frames"});
        std::string name = s.Key("name").Identifier();
        if (!names.insert(name).second) s.Key("name").Fail("names a second stream " + name);
        // An absolute source path replaces dir instead of being appended to it.
        std::string script = (dir / s.Key("source").String()).string();
        size_t entry_count = size_t(s.Key("entries").Int(1, kDemoMaxEntries));
        int64_t min_frames = s.Int("min_frames", 0, 0xFFFFFFFF, 0);
        // Recorded before the script is read, so the list also holds a script that then fails to
        // load or compile.
        if (read) read->push_back(script);
        std::vector<DemoEntry> entries = Demo_Compile(File_Read(script), script, entry_count);
        uint32_t frames = Demo_Frames(entries);
        if (frames < min_frames)
            Content_Fail(script, "",
                         "plays " + std::to_string(frames) + " frames; the demo needs at least " +
                             std::to_string(min_frames));
        DemoStream stream{name, {}};
        for (const DemoEntry& e : entries)
            stream.bytes.push_back(e.buttons), stream.bytes.push_back(e.duration);
        m.streams.push_back(std::move(stream));
    }
    const JsonAt table = j.Key("table");
    if (!table.IsArray() || table.Size() != 16) table.Fail("must name exactly 16 streams");
    for (const JsonAt& t : table.Items()) {
        // The type is tested before String is called. A stream may fill several table slots, and
        // one that fills none is accepted.
        if (!t.IsString() || !names.count(t.String())) t.Fail("names no stream: " + t.Text());
        m.table.push_back(t.String());
    }
    return m;
}

} // namespace tools
