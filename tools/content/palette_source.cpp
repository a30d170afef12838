// Reading palette sources.
#include "content/palette_source.h"

#include <algorithm>
#include <filesystem>

#include "content/colour.h"
#include "content/content_error.h"
#include "content/png_image.h"
#include "content/source_json.h"
#include "content/table_source.h"

namespace tools {

// Turns a palette source into a list of colour words. Palette_Read starts ReadSource with an empty
// chain; ReadSource takes either a PNG's palette or one of the JSON forms, and calls itself for
// each entry of "parts", appending the results in order. Colour strings in the JSON forms pass
// through Palette_ParseColour. The read list and the chain are shared by the whole recursion: the
// list only grows, while the chain shrinks again once a source's parts are done.
uint16_t Palette_ParseColour(const std::string& text, const std::string& file,
                             const std::string& place) {
    // The length test comes first, so text[0] and the loop never index past a short or empty
    // string. The digits are tested one by one because stoul alone would accept a sign or leading
    // blanks and would stop quietly at the first bad character.
    bool ok = text.size() == 7 && text[0] == '#';
    for (size_t i = 1; ok && i < 7; i++)
        ok = std::isxdigit(static_cast<unsigned char>(text[i]));
    if (!ok) Content_Fail(file, place, "\"" + text + "\" is not a colour of the form #RRGGBB");
    unsigned long v = std::stoul(text.substr(1), nullptr, 16);
    // For "#12AB34" v is 0x12AB34; the casts keep the low byte of each shift, giving 0x12, 0xAB
    // and 0x34.
    return Colour_Word({uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}

namespace {

// `chain` holds the sources whose parts are being read, so that a source that names
// itself, directly or through others, fails instead of recursing without end.
std::vector<uint16_t> ReadSource(const std::string& file, std::vector<std::string>* read,
                                 std::vector<std::filesystem::path>& chain) {
    // Recorded before the file is opened, and once per use, so a part named twice appears twice.
    if (read) read->push_back(file);
    std::vector<uint16_t> words;
    if (std::filesystem::path(file).extension() == ".png") {
        IndexedImage image = Png_ReadIndexed(file);
        for (const Rgb& c : image.palette)
            words.push_back(Colour_Word(c));
        return words;
    }
    JsonSource source(file);
    JsonAt j = source.Root();
    j.Object({"lines", "colours", "fill", "count", "parts"});
    auto colour_list = [&](const JsonAt& list) {
        for (const JsonAt& c : list.Items())
            words.push_back(Palette_ParseColour(c.String(), file, c.Path()));
    };
    auto only = [&](const char* key) {
        for (const char* other : {"lines", "colours", "fill", "parts"})
            if (std::string(other) != key && j.Has(other))
                j.Fail("gives both \"" + std::string(key) + "\" and \"" + other + "\"");
        if (std::string(key) != "fill" && j.Has("count")) j.Fail("\"count\" belongs to \"fill\"");
    };
    if (auto lines = j.Find("lines")) {
        only("lines");
        for (const JsonAt& line : lines->Items()) {
            line.Size(16, 16); // a palette line holds exactly 16 colours
            colour_list(line);
        }
    } else if (auto colours = j.Find("colours")) {
        only("colours");
        colour_list(*colours);
    } else if (auto fill = j.Find("fill")) {
        only("fill");
        // The largest palette entry fills all 64 colours of a buffer.
        int64_t count = j.Key("count").Int(1, kPaletteColours);
        words.assign(size_t(count), Palette_ParseColour(fill->String(), file, fill->Path()));
    } else if (auto parts = j.Find("parts")) {
        only("parts");
        auto dir = std::filesystem::path(file).parent_path();
        // The canonical form lets different spellings of one path, such as "x.json" and
        // "sub/../x.json", compare equal.
        chain.push_back(std::filesystem::weakly_canonical(file));
        for (const JsonAt& p : parts->Items()) {
            std::string name = p.String();
            std::string part = (dir / name).string();
            if (std::find(chain.begin(), chain.end(), std::filesystem::weakly_canonical(part)) !=
                chain.end())
                p.Fail("\"" + name + "\" includes this palette again");
            auto more = ReadSource(part, read, chain);
            words.insert(words.end(), more.begin(), more.end());
            // Tested after each part at every depth; exactly 256 words still pass.
            if (words.size() > kPaletteColours * 4)
                p.Fail("the palette grows past " + std::to_string(kPaletteColours * 4) +
                       " colours");
        }
        // Only sources still being read stay in the chain, so the same part may be repeated side
        // by side.
        chain.pop_back();
    } else {
        Content_Fail(file, "", "needs one of \"lines\", \"colours\", \"fill\" or \"parts\"");
    }
    return words;
}

} // namespace

std::vector<uint16_t> Palette_Read(const std::string& file, std::vector<std::string>* read) {
    std::vector<std::filesystem::path> chain;
    return ReadSource(file, read, chain);
}

} // namespace tools
