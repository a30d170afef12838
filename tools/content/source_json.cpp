// Checked JSON reading: see source_json.h.
#include "content/source_json.h"

#include <cctype>
#include <cmath>

#include "content/content_error.h"
#include "content/table_source.h"

namespace tools {
namespace {

// Gives checked access to JSON text. JsonSource has Parse measure the nesting and then build the
// tree, and it owns both the tree and the file name; Root hands out a JsonAt that points into
// them. Key, Find, Item, Items and Members return further JsonAt values with a longer path, and
// the scalar readers end the walk by checking kind and range before converting. Since these values
// hold pointers, the source must outlive them. Failures end in Content_Fail with the file and the
// path reached so far.
std::string KindName(const nlohmann::json& v) {
    if (v.is_object()) return "an object";
    if (v.is_array()) return "a list";
    if (v.is_string()) return "a string";
    if (v.is_boolean()) return "true or false";
    if (v.is_null()) return "null";
    if (v.is_number_integer()) return "a whole number";
    return "a number";
}

// Refuses text nested deeper than the limit before the parser (and everything that
// walks the parsed value recursively) sees it.
void CheckDepth(const std::string& file, const std::string& text) {
    // Only brackets are counted; whether they pair up is left to the parser.
    int depth = 0, line = 1;
    bool in_string = false, escaped = false;
    for (char c : text) {
        if (c == '\n') line++;
        if (in_string) {
            // An escaped quote does not end the string: in "a\"[" the bracket is still text and
            // must not raise the depth.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // The 64th open bracket passes and the 65th fails.
            if (++depth > kJsonMaxDepth)
                Content_Fail(file, "line " + std::to_string(line),
                             "nested deeper than " + std::to_string(kJsonMaxDepth) + " levels");
        } else if (c == ']' || c == '}') {
            depth--;
        }
    }
}

nlohmann::json Parse(const std::string& file, const std::string& text) {
    CheckDepth(file, text);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // No value exists yet, so the path is empty; the parser's own message tells the position.
        Content_Fail(file, "", std::string("not valid JSON: ") + e.what());
    }
}

} // namespace

void JsonAt::Fail(const std::string& what) const {
    Content_Fail(*file_, path_, what);
}

// The root's path is empty, so its members are named "grid" rather than ".grid".
std::string JsonAt::Child(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

std::string JsonAt::Text() const {
    std::string t = value_->dump();
    // Up to 40 characters stay whole; longer text is cut to 37 plus the dots, which makes 40
    // again.
    return t.size() > 40 ? t.substr(0, 37) + "..." : t;
}

void JsonAt::Object() const {
    if (!value_->is_object()) Fail("expected an object, found " + KindName(*value_));
}

void JsonAt::Object(std::initializer_list<std::string_view> known) const {
    Object();
    for (const auto& [key, value] : value_->items()) {
        bool ok = false;
        for (std::string_view k : known)
            ok = ok || k == key;
        if (ok) continue;
        // The list of known keys is built only for the message, and the first unknown key ends the
        // check.
        std::string list;
        for (std::string_view k : known)
            list += (list.empty() ? "\"" : ", \"") + std::string(k) + "\"";
        Fail("unknown key \"" + key + "\" (known: " + list + ")");
    }
}

bool JsonAt::Has(std::string_view key) const {
    Object();
    return value_->contains(key);
}

JsonAt JsonAt::Key(std::string_view key) const {
    Object();
    auto it = value_->find(key);
    // Fail does not return, so the iterator is valid below.
    if (it == value_->end()) Fail("missing key \"" + std::string(key) + "\"");
    return JsonAt(*it, *file_, Child(key));
}

std::optional<JsonAt> JsonAt::Find(std::string_view key) const {
    Object();
    auto it = value_->find(key);
    if (it == value_->end()) return std::nullopt;
    return JsonAt(*it, *file_, Child(key));
}

std::vector<std::pair<std::string, JsonAt>> JsonAt::Members() const {
    Object();
    std::vector<std::pair<std::string, JsonAt>> out;
    for (const auto& [key, value] : value_->items())
        out.emplace_back(key, JsonAt(value, *file_, Child(key)));
    return out;
}

size_t JsonAt::Size() const {
    if (!value_->is_array()) Fail("expected a list, found " + KindName(*value_));
    return value_->size();
}

size_t JsonAt::Size(size_t min, size_t max) const {
    size_t n = Size();
    if (n < min || n > max)
        Fail("expected a list of " +
             (min == max ? std::to_string(min)
                         : std::to_string(min) + " to " + std::to_string(max)) +
             " entries, found " + std::to_string(n));
    return n;
}

JsonAt JsonAt::Item(size_t i) const {
    // Size also refuses a value that is no list, so the unchecked [] below is reached only with a
    // valid index.
    if (i >= Size()) Fail("has no entry " + std::to_string(i));
    return JsonAt((*value_)[i], *file_, path_ + "[" + std::to_string(i) + "]");
}

std::vector<JsonAt> JsonAt::Items() const {
    std::vector<JsonAt> out;
    size_t n = Size();
    out.reserve(n);
    for (size_t i = 0; i < n; i++)
        out.emplace_back((*value_)[i], *file_, path_ + "[" + std::to_string(i) + "]");
    return out;
}

int64_t JsonAt::Int(int64_t min, int64_t max) const {
    std::string range = std::to_string(min) + ".." + std::to_string(max);
    bool in_range = false;
    int64_t v = 0;
    // This test must come before the general integer test, which is true for unsigned values as
    // well: read as int64_t, a number from 2^63 up would turn negative.
    if (value_->is_number_unsigned()) {
        uint64_t u = value_->get<uint64_t>();
        // A negative max is ruled out before its cast, which would make -1 the largest uint64_t.
        // Once u <= max holds, the cast of u to int64_t is exact.
        in_range = max >= 0 && u <= uint64_t(max) && int64_t(u) >= min;
        v = int64_t(u);
    } else if (value_->is_number_integer()) {
        v = value_->get<int64_t>();
        in_range = v >= min && v <= max;
    } else if (value_->is_number_float()) {
        // Tiled writes whole numbers of some fields as 12.0.
        double d = value_->get<double>();
        // The bound of 9.0e18 protects the cast below: the largest int64_t rounds up to 2^63 as a
        // double, so d <= double(max) alone would let 2^63 through, which int64_t cannot hold.
        in_range = std::isfinite(d) && d == std::floor(d) && d >= double(min) && d <= double(max) &&
                   std::fabs(d) < 9.0e18;
        if (in_range) v = int64_t(d);
    } else {
        Fail("expected a whole number " + range + ", found " + KindName(*value_));
    }
    if (!in_range) Fail("expected a whole number " + range + ", found " + Text());
    return v;
}

double JsonAt::Number(double min, double max) const {
    if (!value_->is_number()) Fail("expected a number, found " + KindName(*value_));
    double d = value_->get<double>();
    // Written as a negated test so that a NaN, for which both comparisons are false, fails too.
    if (!(d >= min && d <= max))
        Fail("expected a number from " + std::to_string(int64_t(min)) + " to " +
             std::to_string(int64_t(max)) + ", found " + Text());
    return d;
}

std::string JsonAt::String() const {
    if (!value_->is_string()) Fail("expected a string, found " + KindName(*value_));
    return value_->get<std::string>();
}

bool Is_Identifier(const std::string& text) {
    // The casts matter: isdigit and isalnum are undefined for negative char values, which bytes
    // above 127 can be.
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

std::string JsonAt::Identifier() const {
    std::string text = String();
    if (!Is_Identifier(text)) Fail("\"" + text + "\" is not a C++ name (letters, digits and _)");
    return text;
}

bool JsonAt::Bool() const {
    if (!value_->is_boolean()) Fail("expected true or false, found " + KindName(*value_));
    return value_->get<bool>();
}

int64_t JsonAt::Int(std::string_view key, int64_t min, int64_t max, int64_t fallback) const {
    // The fallback stands in only for a missing key and is not checked against the range. A key
    // given as null reaches Int and fails there.
    auto v = Find(key);
    return v ? v->Int(min, max) : fallback;
}

bool JsonAt::Bool(std::string_view key, bool fallback) const {
    auto v = Find(key);
    return v ? v->Bool() : fallback;
}

std::string JsonAt::String(std::string_view key, const std::string& fallback) const {
    auto v = Find(key);
    return v ? v->String() : fallback;
}

JsonSource::JsonSource(const std::string& file) : JsonSource(file, File_Read(file)) {}

// Values from Root point at these two members, which is why a source cannot be copied.
JsonSource::JsonSource(const std::string& file, const std::string& text)
    : file_(file), json_(Parse(file, text)) {}

} // namespace tools
