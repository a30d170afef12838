// Reading palette sources.
#include "content/palette_source.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

#include "content/colour.h"
#include "content/content_error.h"
#include "content/png_image.h"
#include "content/table_source.h"

namespace tools {

uint16_t Palette_ParseColour(const std::string& text, const std::string& file,
                             const std::string& place) {
    bool ok = text.size() == 7 && text[0] == '#';
    for (size_t i = 1; ok && i < 7; i++)
        ok = std::isxdigit(static_cast<unsigned char>(text[i]));
    if (!ok) Content_Fail(file, place, "\"" + text + "\" is not a colour of the form #RRGGBB");
    unsigned long v = std::stoul(text.substr(1), nullptr, 16);
    return Colour_Word({uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}

namespace {

// `chain` holds the sources whose parts are being read, so that a source that names
// itself, directly or through others, fails instead of recursing without end.
std::vector<uint16_t> ReadSource(const std::string& file, std::vector<std::string>* read,
                                 std::vector<std::filesystem::path>& chain) {
    if (read) read->push_back(file);
    std::vector<uint16_t> words;
    if (std::filesystem::path(file).extension() == ".png") {
        IndexedImage image = Png_ReadIndexed(file);
        for (const Rgb& c : image.palette)
            words.push_back(Colour_Word(c));
        return words;
    }
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(File_Read(file));
    } catch (const nlohmann::json::exception& e) {
        Content_Fail(file, "", std::string("bad JSON: ") + e.what());
    }
    auto colour_list = [&](const nlohmann::json& list, const std::string& where) {
        if (!list.is_array()) Content_Fail(file, where, "must be a list of colours");
        for (size_t i = 0; i < list.size(); i++) {
            std::string place = where + "[" + std::to_string(i) + "]";
            if (!list[i].is_string())
                Content_Fail(file, place, "must be a colour string \"#RRGGBB\"");
            words.push_back(Palette_ParseColour(list[i].get<std::string>(), file, place));
        }
    };
    if (j.contains("lines")) {
        const auto& lines = j["lines"];
        if (!lines.is_array()) Content_Fail(file, "lines", "must be a list of palette lines");
        for (size_t l = 0; l < lines.size(); l++) {
            std::string where = "lines[" + std::to_string(l) + "]";
            if (!lines[l].is_array() || lines[l].size() != 16)
                Content_Fail(file, where, "a palette line must hold exactly 16 colours");
            colour_list(lines[l], where);
        }
    } else if (j.contains("colours")) {
        colour_list(j["colours"], "colours");
    } else if (j.contains("fill")) {
        if (!j["fill"].is_string() || !j.contains("count") || !j["count"].is_number_unsigned())
            Content_Fail(file, "fill", "needs a colour string and a \"count\"");
        words.assign(j["count"].get<size_t>(),
                     Palette_ParseColour(j["fill"].get<std::string>(), file, "fill"));
    } else if (j.contains("parts")) {
        auto dir = std::filesystem::path(file).parent_path();
        const auto& parts = j["parts"];
        if (!parts.is_array()) Content_Fail(file, "parts", "must be a list of file names");
        chain.push_back(std::filesystem::weakly_canonical(file));
        for (size_t i = 0; i < parts.size(); i++) {
            std::string place = "parts[" + std::to_string(i) + "]";
            if (!parts[i].is_string()) Content_Fail(file, place, "must be a file name");
            std::string part = (dir / parts[i].get<std::string>()).string();
            if (std::find(chain.begin(), chain.end(), std::filesystem::weakly_canonical(part)) !=
                chain.end())
                Content_Fail(file, place,
                             "\"" + parts[i].get<std::string>() + "\" includes this palette again");
            auto more = ReadSource(part, read, chain);
            words.insert(words.end(), more.begin(), more.end());
        }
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
