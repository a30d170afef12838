// The C++ source files that the content tools write into the build tree: one file per
// content source, holding its tables as constant arrays under the names the caller
// gives, with a header comment naming where they came from.
#pragma once
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace tools {

class TableSource {
  public:
    // `source` names the content file(s) the tables are made from.
    explicit TableSource(const std::string& source);

    // An #include line (the header that declares the tables, so the compiler checks
    // that declaration and definition agree).
    void Include(const std::string& header);

    // const uint8_t name[] = {...}; declared extern first so it has external linkage.
    // `declared_size` != 0 gives the array its size in the declaration.
    void Bytes(const std::string& name, const std::vector<uint8_t>& bytes,
               size_t declared_size = 0);

    // const int8_t name[rows][columns] from rows * columns values.
    void SignedGrid(const std::string& name, const std::vector<int8_t>& values, int rows,
                    int columns);

    // A small table of the program's own in native words: const <type> name[n] with
    // `type` "int16_t" or "uint16_t" (limits, start positions and the like).
    void NativeWords(const std::string& name, const std::string& type,
                     const std::vector<int32_t>& values);

    // Arbitrary text (for small tables of pointers).
    void Text(const std::string& text);

    std::string Str() const { return out_.str(); }

  private:
    std::ostringstream out_;
};

// Writes a file (the generated sources, depfiles) safely (see output_file.h), unless it
// already holds `text`; fails with a ContentError.
void File_Write(const std::string& file, const std::string& text);
// Reads a whole source file: a regular file of at most kMaxSourceBytes.
constexpr uint64_t kMaxSourceBytes = 64u << 20;
std::string File_Read(const std::string& file);

// Big-endian byte writing for the game's data words.
inline void PutBE16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

} // namespace tools
