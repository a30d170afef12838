// Small helpers the level compiler's readers and builder share.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "content/table_source.h"

namespace level {

inline std::string Join(const std::string& a, const std::string& b) {
    return (std::filesystem::path(a) / b).lexically_normal().string();
}

inline std::string BlockName(int n) {
    return "block " + std::to_string(n);
}

inline void PutBE(std::vector<uint8_t>& out, uint16_t v) {
    tools::PutBE16(out, v);
}

} // namespace level
