// Writing generated table sources.
#include "content/table_source.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "content/content_error.h"
#include "content/output_file.h"

namespace tools {

TableSource::TableSource(const std::string& source) {
    out_ << "// Generated at build time from " << source << " by the content tools; do not edit.\n"
         << "#include <cstdint>\n";
}

void TableSource::Include(const std::string& header) {
    out_ << "#include \"" << header << "\"\n";
}

void TableSource::Bytes(const std::string& name, const std::vector<uint8_t>& bytes,
                        size_t declared_size) {
    out_ << "\nextern const uint8_t " << name << "["
         << (declared_size ? std::to_string(declared_size) : "") << "];\n";
    out_ << "alignas(2) const uint8_t " << name << "[" << bytes.size() << "] = {";
    char hex[8];
    for (size_t i = 0; i < bytes.size(); i++) {
        std::snprintf(hex, sizeof hex, "0x%02X,", bytes[i]);
        out_ << (i % 16 == 0 ? "\n    " : " ") << hex;
    }
    out_ << "\n};\n";
}

void TableSource::SignedGrid(const std::string& name, const std::vector<int8_t>& values, int rows,
                             int columns) {
    out_ << "\nextern const int8_t " << name << "[" << rows << "][" << columns << "];\n";
    out_ << "const int8_t " << name << "[" << rows << "][" << columns << "] = {\n";
    for (int r = 0; r < rows; r++) {
        out_ << "    {";
        for (int c = 0; c < columns; c++)
            out_ << (c ? ", " : "") << int(values[size_t(r * columns + c)]);
        out_ << "},\n";
    }
    out_ << "};\n";
}

void TableSource::NativeWords(const std::string& name, const std::string& type,
                              const std::vector<int32_t>& values) {
    out_ << "\nextern const " << type << " " << name << "[" << values.size() << "];\n";
    out_ << "const " << type << " " << name << "[" << values.size() << "] = {";
    for (size_t i = 0; i < values.size(); i++)
        out_ << (i % 8 == 0 ? "\n    " : " ") << values[i] << ",";
    out_ << "\n};\n";
}

void TableSource::Text(const std::string& text) {
    out_ << text;
}

void File_Write(const std::string& file, const std::string& text) {
    // An unchanged output keeps its time stamp, so the build need not recompile it.
    {
        std::ifstream old(file, std::ios::binary);
        if (old) {
            std::ostringstream s;
            s << old.rdbuf();
            if (s.str() == text) return;
        }
    }
    Output_Write(file, text);
}

std::string File_Read(const std::string& file) {
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) Content_Fail(file, "", "cannot be opened");
    if (!std::filesystem::is_regular_file(status)) Content_Fail(file, "", "is not a file");
    auto size = std::filesystem::file_size(file, ec);
    if (!ec && size > kMaxSourceBytes)
        Content_Fail(file, "",
                     "is larger than " + std::to_string(kMaxSourceBytes >> 20) +
                         " MiB, more than any source");
    std::ifstream f(file, std::ios::binary);
    if (!f) Content_Fail(file, "", "cannot be opened");
    std::ostringstream s;
    s << f.rdbuf();
    if (f.bad()) Content_Fail(file, "", "cannot be read");
    return s.str();
}

} // namespace tools
