// Checked reading of the JSON content sources. A source is parsed once (JsonSource) and
// read through JsonAt values: a value together with its file and its JSON path
// ("streams[2].entries"), so that every fault is one line naming the file, the path and
// what was expected. Nothing is looked up unchecked: a missing required key, a value of
// the wrong kind, an integer outside its range (read as a 64-bit value, so 2^32 + n is
// never taken for n) and, in our own formats, a key the format does not know (a
// misspelt key would otherwise be ignored) all fail. Sources nested deeper than
// kJsonMaxDepth are refused before they are parsed.
//
// Every tool reads JSON this way; none indexes a nlohmann::json object itself.
#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tools {

constexpr int kJsonMaxDepth = 64;

class JsonAt {
  public:
    // `file` must outlive the value (it is the JsonSource's).
    JsonAt(const nlohmann::json& value, const std::string& file, std::string path)
        : value_(&value), file_(&file), path_(std::move(path)) {}

    const std::string& File() const { return *file_; }
    const std::string& Path() const { return path_; }
    // "file: path: what".
    [[noreturn]] void Fail(const std::string& what) const;

    bool IsObject() const { return value_->is_object(); }
    bool IsArray() const { return value_->is_array(); }
    bool IsString() const { return value_->is_string(); }
    bool IsBool() const { return value_->is_boolean(); }
    bool IsNull() const { return value_->is_null(); }
    bool IsInteger() const { return value_->is_number_integer(); }

    // Fails unless the value is an object whose keys all lie in `known` (one of our own
    // formats). The overload without a list accepts any keys (formats of other
    // programs, such as Tiled's).
    void Object(std::initializer_list<std::string_view> known) const;
    void Object() const;
    bool Has(std::string_view key) const; // the value must be an object
    // A member that must be there.
    JsonAt Key(std::string_view key) const;
    // A member that may be missing (a null value counts as given).
    std::optional<JsonAt> Find(std::string_view key) const;
    // The members in the file's order.
    std::vector<std::pair<std::string, JsonAt>> Members() const;

    // Fails unless the value is an array; with a size range, of that many elements.
    size_t Size() const;
    size_t Size(size_t min, size_t max) const;
    JsonAt Item(size_t i) const;
    std::vector<JsonAt> Items() const;

    // A whole number within [min, max]; a float with a fraction, a string or a value
    // outside the range fails.
    int64_t Int(int64_t min, int64_t max) const;
    // A number of either kind (Tiled's coordinates), within [min, max].
    double Number(double min, double max) const;
    std::string String() const;
    // A string that names a C++ table (it becomes an identifier of a generated source).
    std::string Identifier() const;
    bool Bool() const;

    // Optional members with their default.
    int64_t Int(std::string_view key, int64_t min, int64_t max, int64_t fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, const std::string& fallback) const;

    // The value as JSON text (for messages only; short values).
    std::string Text() const;

  private:
    std::string Child(std::string_view key) const;
    const nlohmann::json* value_;
    const std::string* file_;
    std::string path_;
};

// Whether `text` is a C++ identifier: a letter or '_', then letters, digits and '_'.
bool Is_Identifier(const std::string& text);

class JsonSource {
  public:
    // Reads and parses `file`; fails naming it on an unreadable file, bad JSON or
    // nesting deeper than kJsonMaxDepth.
    explicit JsonSource(const std::string& file);
    // Parses `text` as though it were `file` (tests, fuzzing).
    JsonSource(const std::string& file, const std::string& text);
    JsonSource(const JsonSource&) = delete;
    JsonSource& operator=(const JsonSource&) = delete;

    JsonAt Root() const { return JsonAt(json_, file_, ""); }
    const std::string& File() const { return file_; }

  private:
    std::string file_;
    nlohmann::json json_;
};

} // namespace tools
