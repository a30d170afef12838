// Building plane maps from pictures.
#include "content/plane_map.h"

#include <map>
#include <string>

#include "content/content_error.h"
#include "content/table_source.h"

namespace tools {

// Turns each 8x8 cell of an image into one name-table word, in the cell order of
// Patterns_FromImage. Without art, the cells go into a PatternSet that grows with the map and is
// returned in map.patterns; with art, they are only looked up and map.patterns stays empty. Either
// way the cell yields a number and mirror bits, which are joined with the base, line and priority.
PlaneMap PlaneMap_Build(const IndexedImage& image, const PlaneMapOptions& options,
                        const std::vector<Pattern>* art) {
    if (options.line < 0 || options.line > 3)
        Content_Fail(image.file, "", "palette line must be 0..3");
    std::vector<Pattern> cells = Patterns_FromImage(image, options.line);
    PlaneMap map;
    map.width = image.width / 8;
    map.height = image.height / 8;
    PatternSet own;
    // Added before any cell, so the blank pattern is number 0 even when the image has no blank
    // cell.
    if (options.blank_first && !art) own.Add(Pattern{}, false, nullptr);
    std::map<Pattern, uint16_t> art_index;
    // emplace keeps an existing entry, so a pattern repeated in art resolves to its lowest number.
    if (art)
        for (size_t i = 0; i < art->size(); i++)
            art_index.emplace((*art)[i], uint16_t(i));
    for (size_t i = 0; i < cells.size(); i++) {
        uint16_t number = 0, flip_bits = 0;
        if (!art) {
            number = own.Add(cells[i], options.flips, &flip_bits);
        } else {
            bool found = false;
            for (int f = 0; f < (options.flips ? 4 : 1) && !found; f++) {
                auto it = art_index.find(Pattern_Flip(cells[i], f & 1, f & 2));
                if (it == art_index.end()) continue;
                number = it->second;
                flip_bits = uint16_t((f & 1 ? 0x0800 : 0) | (f & 2 ? 0x1000 : 0));
                found = true;
            }
            if (!found)
                Content_Fail(image.file,
                             "cell (" + std::to_string(int(i) % map.width) + ", " +
                                 std::to_string(int(i) / map.width) + ")",
                             "shows none of the given patterns");
        }
        // Summed as an int and tested before packing, since a twelfth bit would run into the
        // left-right mirror bit. With base 0x7F0, number 15 passes and 16 fails.
        int pattern = options.base + number;
        if (pattern > 0x7FF)
            Content_Fail(image.file, "",
                         "pattern numbers pass 2047 (base " + std::to_string(options.base) + ")");
        map.words.push_back(
            uint16_t((options.priority ? 0x8000 : 0) | options.line << 13 | flip_bits | pattern));
    }
    if (!art) map.patterns = own.patterns;
    return map;
}

std::vector<uint8_t> PlaneMap_Bytes(const PlaneMap& map) {
    std::vector<uint8_t> out;
    for (uint16_t w : map.words)
        PutBE16(out, w);
    return out;
}

} // namespace tools
