// Every vector path of the line kernels this processor has gives the portable path's
// result: the same composed indices and marks for plane pixels of every kind, and the same
// words for line lengths around each path's step and indices that reach all 64 colours.
// The paths the processor lacks are reported as skipped.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "vdp/line_kernels.h"
#include "vdp/vdp.h"

namespace {
using vdp::KernelPath;

struct PathCase {
    KernelPath path;
    const char* name;
};

class KernelPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(KernelPathTest, GivesTheScalarWords) {
    const PathCase& c = GetParam();
    if (!vdp::KernelPath_Available(c.path))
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
            // Words before and after the converted ones, to catch a write outside them; the
            // output starts at every word offset within a cache line, as frame rows do.
            for (size_t offset = 0; offset < 16; ++offset) {
                std::vector<uint32_t> expected(in.size() + 17, 0xDEADBEEF);
                std::vector<uint32_t> actual(in.size() + 17, 0xDEADBEEF);
                vdp::Convert_SetColours(KernelPath::kScalar, colours);
                vdp::Convert_Indices(KernelPath::kScalar, in.data(), expected.data() + offset,
                                     count);
                vdp::Convert_SetColours(c.path, colours);
                vdp::Convert_Indices(c.path, in.data(), actual.data() + offset, count);
                ASSERT_EQ(actual, expected)
                    << c.name << ", " << count << " pixels at word " << offset;
            }
        }
    }
}

// A plane pixel as the plane caches keep it: 0 (transparent) or a pixel 1..15 with its
// palette line and maybe the priority bit.
uint8_t RandomPlanePixel(std::mt19937& rng) {
    if (rng() % 3 == 0) return 0;
    return static_cast<uint8_t>((rng() % 2) << 7 | (rng() % 4) << 4 | (1 + rng() % 15));
}

TEST_P(KernelPathTest, ComposesAsTheScalarPath) {
    const PathCase& c = GetParam();
    if (!vdp::KernelPath_Available(c.path))
        GTEST_SKIP() << "this processor has no " << c.name << " instructions";

    std::mt19937 rng(23);
    for (int trial = 0; trial < 50; ++trial) {
        uint8_t plane_a[vdp::kComposePixels], plane_b[vdp::kComposePixels];
        for (int x = 0; x < vdp::kComposePixels; ++x) {
            plane_a[x] = RandomPlanePixel(rng);
            plane_b[x] = RandomPlanePixel(rng);
        }
        const auto backdrop = static_cast<uint8_t>(rng() % vdp::kCramColours);
        // One byte more than composed, to catch a write past the end.
        std::vector<uint8_t> expected_colours(vdp::kComposePixels + 1, 0xEE);
        std::vector<uint8_t> expected_marks(vdp::kComposePixels + 1, 0xEE);
        std::vector<uint8_t> colours = expected_colours, marks = expected_marks;
        vdp::Compose_Planes(KernelPath::kScalar, expected_colours.data(), expected_marks.data(),
                            plane_b, plane_a, backdrop);
        vdp::Compose_Planes(c.path, colours.data(), marks.data(), plane_b, plane_a, backdrop);
        ASSERT_EQ(colours, expected_colours) << c.name << ", trial " << trial;
        ASSERT_EQ(marks, expected_marks) << c.name << ", trial " << trial;
    }
}

// The portable composition itself, on the cases that decide a pixel.
TEST(LineKernels, ScalarCompositionFollowsThePlanePriorities) {
    struct Case {
        uint8_t b, a, colour, mark;
    } const cases[] = {
        {0x00, 0x00, 7, 0},    // both transparent: the backdrop
        {0x15, 0x00, 0x15, 0}, // plane B alone
        {0x15, 0x23, 0x23, 0}, // plane A over plane B
        {0x95, 0x23, 0x15, 1}, // prioritised plane B stays in front
        {0x95, 0xA3, 0x15, 1}, // even of prioritised plane A
        {0x15, 0xA3, 0x23, 1}, // prioritised plane A
        {0x00, 0xB1, 0x31, 1}, // plane A over the backdrop
    };
    for (const Case& k : cases) {
        uint8_t b[vdp::kComposePixels] = {}, a[vdp::kComposePixels] = {};
        uint8_t colours[vdp::kComposePixels], marks[vdp::kComposePixels];
        b[5] = k.b;
        a[5] = k.a;
        vdp::Compose_Planes(KernelPath::kScalar, colours, marks, b, a, 7);
        EXPECT_EQ(colours[5], k.colour) << "b " << int(k.b) << " a " << int(k.a);
        EXPECT_EQ(marks[5], k.mark) << "b " << int(k.b) << " a " << int(k.a);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, KernelPathTest,
    testing::Values(PathCase{KernelPath::kSse2, "SSE2"}, PathCase{KernelPath::kAvx2, "AVX2"},
                    PathCase{KernelPath::kAvx512, "AVX-512"}),
    [](const testing::TestParamInfo<PathCase>& info) {
        return std::string(info.param.name == std::string("AVX-512") ? "AVX512" : info.param.name);
    });
} // namespace
