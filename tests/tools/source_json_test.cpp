// The checked JSON reading every content source goes through: malformed fragments and
// the one line each one fails with.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/content_error.h"
#include "content/source_json.h"

namespace {

using tools::JsonAt;
using tools::JsonSource;

// A reader of a small source of our own: {"name": "...", "count": 1..64, "flags": [bool],
// "size": {"width": 1..64}} with optional "count" and "flags".
void ReadSmall(const JsonAt& j) {
    // Runs before any value is read, so a misspelt optional key such as "cuont" fails instead of
    // passing as absent. The order of the names here is the order in the message's "known:" list,
    // which the cases below compare in full.
    j.Object({"name", "count", "flags", "size"});
    j.Key("name").Identifier();
    // The fourth argument makes the key optional: a source without "count" reads, while a given 0
    // still fails the 1..64 range.
    j.Int("count", 1, 64, 1);
    // An absent "flags" skips the loop. A present one must be a list, and a bad item is named by
    // its index, as in flags[1].
    if (auto flags = j.Find("flags"))
        for (const JsonAt& f : flags->Items())
            f.Bool();
    const JsonAt size = j.Key("size");
    size.Object({"width"});
    // No default here, so "width" is required. When it is missing the message names the enclosing
    // object (size:), but a bad value is named by its own path (size.width:).
    size.Key("width").Int(1, 64);
}

TEST(SourceJson, MalformedSourcesFailWithOneLineNamingThePath) {
    struct Case {
        std::string text;
        std::string message; // the whole line, or "" when it reads
    };
    // 65 lists, one past the limit of 64. The last case also reaches 65, as its outer brace counts
    // as a level along with 64 lists.
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    // The second case holds "count" at its upper bound and shows that 3.0 passes as a whole
    // number, where 3.5 further down does not.
    const Case cases[] = {
        {R"({"name": "A", "size": {"width": 3}})", ""},
        {R"({"name": "A", "count": 64, "flags": [true], "size": {"width": 3.0}})", ""},
        {R"({"name": "A"})", "s.json: missing key \"size\""},
        {R"({"name": "A", "size": {}})", "s.json: size: missing key \"width\""},
        {R"({"name": "A", "size": {"width": 3}, "cuont": 2})",
         "s.json: unknown key \"cuont\" (known: \"name\", \"count\", \"flags\", \"size\")"},
        {R"({"name": "A", "size": {"width": 3, "hieght": 2}})",
         "s.json: size: unknown key \"hieght\" (known: \"width\")"},
        {R"({"name": 5, "size": {"width": 3}})",
         "s.json: name: expected a string, found a whole number"},
        {R"({"name": "2A", "size": {"width": 3}})",
         "s.json: name: \"2A\" is not a C++ name (letters, digits and _)"},
        {R"({"name": "A", "size": {"width": "3"}})",
         "s.json: size.width: expected a whole number 1..64, found a string"},
        {R"({"name": "A", "size": {"width": 3.5}})",
         "s.json: size.width: expected a whole number 1..64, found 3.5"},
        // 2^32 + 3 and 2^64 - 1 are not 3 and -1.
        {R"({"name": "A", "size": {"width": 4294967299}})",
         "s.json: size.width: expected a whole number 1..64, found 4294967299"},
        {R"({"name": "A", "size": {"width": 18446744073709551615}})",
         "s.json: size.width: expected a whole number 1..64, found 18446744073709551615"},
        {R"({"name": "A", "size": {"width": -9223372036854775808}})",
         "s.json: size.width: expected a whole number 1..64, found -9223372036854775808"},
        {R"({"name": "A", "size": {"width": 1e300}})",
         "s.json: size.width: expected a whole number 1..64, found 1e+300"},
        {R"({"name": "A", "count": 0, "size": {"width": 3}})",
         "s.json: count: expected a whole number 1..64, found 0"},
        {R"({"name": "A", "flags": [true, 1], "size": {"width": 3}})",
         "s.json: flags[1]: expected true or false, found a whole number"},
        {R"({"name": "A", "flags": {}, "size": {"width": 3}})",
         "s.json: flags: expected a list, found an object"},
        {R"(["name"])", "s.json: expected an object, found a list"},
        {deep, "s.json: line 1: nested deeper than 64 levels"},
        {"{\n\"name\": \"[[[[\",\n" + std::string(64, '[') + std::string(64, ']') + "}",
         "s.json: line 3: nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        // Starts empty for each case, so a source that reads without throwing matches the ""
        // expected of it.
        std::string message;
        try {
            JsonSource source("s.json", c.text);
            ReadSmall(source.Root());
        } catch (const tools::ContentError& e) {
            message = e.what();
        }
        EXPECT_EQ(message, c.message) << c.text.substr(0, 80);
    }
}

TEST(SourceJson, BadJsonNamesTheFile) {
    try {
        JsonSource source("s.json", R"({"name": )");
        // Reached only if the constructor accepts the cut-off text; the error has to come before
        // Root() is called.
        FAIL();
    } catch (const tools::ContentError& e) {
        // With position 0, rfind tests only the start of the message, leaving the detail after the
        // prefix open.
        EXPECT_EQ(std::string(e.what()).rfind("s.json: not valid JSON: ", 0), 0u) << e.what();
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
    }
}

} // namespace
