// Every vector conversion path this processor has gives the portable path's words, for
// line lengths around each path's step and for indices that reach all 64 colours; the
// paths the processor lacks are reported as skipped.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "vdp/colour_convert.h"
#include "vdp/vdp.h"

namespace {
using vdp::ConvertPath;

struct PathCase {
    ConvertPath path;
    const char* name;
};

class ConvertPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(ConvertPathTest, GivesTheScalarWords) {
    const PathCase& c = GetParam();
    if (!vdp::ConvertPath_Available(c.path))
        GTEST_SKIP() << "this processor has no " << c.name << " instructions";

    std::mt19937 rng(17);
    for (int trial = 0; trial < 8; ++trial) {
        uint32_t colours[vdp::kCramColours];
        for (uint32_t& colour : colours)
            colour = static_cast<uint32_t>(rng());
        for (int count : {0, 1, 7, 8, 9, 15, 16, 17, 31, 33, 64, vdp::kScreenWidth}) {
            std::vector<uint8_t> in(static_cast<size_t>(count));
            for (uint8_t& index : in)
                index = static_cast<uint8_t>(rng() % vdp::kCramColours);
            // One more word than converted, to catch a write past the end.
            std::vector<uint32_t> expected(in.size() + 1, 0xDEADBEEF);
            std::vector<uint32_t> actual(in.size() + 1, 0xDEADBEEF);
            vdp::Convert_SetColours(ConvertPath::kScalar, colours);
            vdp::Convert_Indices(ConvertPath::kScalar, in.data(), expected.data(), count);
            vdp::Convert_SetColours(c.path, colours);
            vdp::Convert_Indices(c.path, in.data(), actual.data(), count);
            ASSERT_EQ(actual, expected) << c.name << ", " << count << " pixels";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ConvertPathTest,
    testing::Values(PathCase{ConvertPath::kSse2, "SSE2"}, PathCase{ConvertPath::kAvx2, "AVX2"},
                    PathCase{ConvertPath::kAvx512, "AVX-512"}),
    [](const testing::TestParamInfo<PathCase>& info) {
        return std::string(info.param.name == std::string("AVX-512") ? "AVX512" : info.param.name);
    });
} // namespace
