// The stored routes (content/routes/) played from their act's start as play input: each
// reaches the act's end without losing a life, the same way every time; and the route
// finder's refusals.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/input.h"
#include "route/route_play.h"
#include "support/run_process.h"

namespace {

std::vector<HeadlessInputStep> ReadRoute(const std::string& name) {
    const std::string path = std::string(ZORVAN_SOURCE_DIR) + "/content/routes/" + name;
    std::ifstream in(path);
    std::vector<HeadlessInputStep> steps;
    std::string error;
    EXPECT_TRUE(in.good()) << path;
    EXPECT_TRUE(Headless_ParseInputScript(in, path, steps, error)) << error;
    return steps;
}

struct Act {
    uint16_t zone_act;
    const char* file;
};
constexpr Act kRoutedActs[] = {
    {0x0000, "zone0_act0.txt"}, {0x0001, "zone0_act1.txt"}, {0x0002, "zone0_act2.txt"},
    {0x0200, "zone2_act0.txt"}, {0x0201, "zone2_act1.txt"}, {0x0202, "zone2_act2.txt"},
    {0x0400, "zone4_act0.txt"}, {0x0401, "zone4_act1.txt"}, {0x0402, "zone4_act2.txt"},
    {0x0100, "zone1_act0.txt"}, {0x0101, "zone1_act1.txt"}, {0x0102, "zone1_act2.txt"},
    {0x0300, "zone3_act0.txt"}, {0x0301, "zone3_act1.txt"}, {0x0302, "zone3_act2.txt"},
    {0x0500, "zone5_act0.txt"}, {0x0501, "zone5_act1.txt"}, {0x0103, "zone1_act3.txt"},
    {0x0502, "zone5_act2.txt"},
};

TEST(RouteReplay, EveryStoredRouteReachesTheEndWithoutALoss) {
    for (const Act& act : kRoutedActs) {
        SCOPED_TRACE(act.file);
        const std::vector<HeadlessInputStep> steps = ReadRoute(act.file);
        ASSERT_FALSE(steps.empty());
        std::vector<RoutePoint> first_path, second_path;
        const RouteReplay first = Route_Replay(act.zone_act, steps, &first_path);
        EXPECT_TRUE(first.reached) << "stopped at frame " << first.frames << ", x " << first.last.x
                                   << " y " << first.last.y;
        EXPECT_FALSE(first.lost);
        EXPECT_EQ(first.last.lives, 3);
        // The same input gives the same run, frame by frame.
        const RouteReplay second = Route_Replay(act.zone_act, steps, &second_path);
        EXPECT_EQ(second.frames, first.frames);
        EXPECT_EQ(second.last.rings, first.last.rings);
        ASSERT_EQ(second_path.size(), first_path.size());
        for (size_t f = 0; f < first_path.size(); ++f) {
            ASSERT_EQ(second_path[f].x, first_path[f].x) << "frame " << f + 1;
            ASSERT_EQ(second_path[f].y, first_path[f].y) << "frame " << f + 1;
        }
    }
}

// Two acts end elsewhere than LimitRight + 438 would suggest from their layouts: zone 1
// act 3 at the wall that closes its 5,888-px layout (limits reach 8,821), where running on
// moves the hero no further; the arena of zone 5 act 2 at its right bound, x 9750.
TEST(RouteReplay, TheWalledActAndTheArenaEndWhereTheirBoundsAre) {
    const RouteReplay walled = Route_Replay(0x0103, ReadRoute("zone1_act3.txt"));
    ASSERT_TRUE(walled.reached);
    EXPECT_EQ(walled.last.x, 5621);
    EXPECT_EQ(Route_EndX(), 5621);
    for (int f = 0; f < 120; ++f) {
        ASSERT_FALSE(Route_Lost(Route_Frame(kPadRight))) << "frame " << f;
        ASSERT_EQ(Route_State().x, 5621) << "frame " << f;
    }
    const RouteReplay arena = Route_Replay(0x0502, ReadRoute("zone5_act2.txt"));
    ASSERT_TRUE(arena.reached);
    EXPECT_EQ(arena.last.x, 9750);
    EXPECT_EQ(Route_EndX(), 9750);
}

TEST(RouteReplay, ARouteCutShortDoesNotReachTheEnd) {
    std::vector<HeadlessInputStep> steps = ReadRoute("zone0_act0.txt");
    uint64_t cut = 120;
    while (cut > 0 && !steps.empty()) {
        const uint64_t take = std::min(cut, steps.back().count);
        steps.back().count -= take;
        cut -= take;
        if (steps.back().count == 0) steps.pop_back();
    }
    const RouteReplay short_run = Route_Replay(0x0000, steps);
    EXPECT_FALSE(short_run.reached);
    EXPECT_FALSE(short_run.lost);
}

TEST(RouteFinder, ReportsNoRouteWithinItsBudgetAndRefusesBadArguments) {
    const run_process::Result none = run_process::Execute(ZORVAN_ROUTE " 0 0 --budget 500");
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.out.find("zorvan-route: no route to the end of zone 0 act 0 within"),
              std::string::npos)
        << none.out;
    for (const char* args :
         {" 6 0", " 0 3", " 0", " 0 0 --beam 0", " 0 0 --out /nonexistent/r.txt"}) {
        const run_process::Result bad = run_process::Execute(std::string(ZORVAN_ROUTE) + args);
        EXPECT_EQ(bad.status, 2) << args << ": " << bad.out;
    }
}
// The pixels of an RGB picture, empty when it cannot be read.
std::vector<uint8_t> ReadRgb(const std::string& path, int& width) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::vector<uint8_t> rgb;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return rgb;
    image.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) rgb.clear();
    width = int(image.width);
    return rgb;
}

// zorvan-levelview --route draws the route's line from the hero's start, (80, 944) in the
// first act, rightwards; without it that colour is nowhere.
TEST(RouteFinder, LevelViewDrawsTheRouteAsALine) {
    const std::string view = std::string(ZORVAN_BINARY_DIR) + "/tools/level/zorvan-levelview 0 0 ";
    const std::string dir = std::string(ZORVAN_BINARY_DIR) + "/tests/";
    const std::string route =
        std::string(" --route ") + ZORVAN_SOURCE_DIR + "/content/routes/zone0_act0.txt";
    ASSERT_EQ(run_process::Execute(view + dir + "route_line.png --scale 8" + route).status, 0);
    ASSERT_EQ(run_process::Execute(view + dir + "route_none.png --scale 8").status, 0);
    int width = 0;
    const std::vector<uint8_t> with = ReadRgb(dir + "route_line.png", width);
    const std::vector<uint8_t> without = ReadRgb(dir + "route_none.png", width);
    ASSERT_FALSE(with.empty());
    ASSERT_EQ(with.size(), without.size());
    auto line_at = [&](const std::vector<uint8_t>& rgb, size_t x, size_t y) {
        const uint8_t* p = &rgb[(y * size_t(width) + x) * 3];
        return p[0] == 255 && p[1] == 32 && p[2] == 200;
    };
    size_t drawn = 0, elsewhere = 0;
    for (size_t y = 0; y < with.size() / 3 / size_t(width); ++y)
        for (size_t x = 0; x < size_t(width); ++x) {
            drawn += line_at(with, x, y);
            elsewhere += line_at(without, x, y);
        }
    EXPECT_GT(drawn, size_t(width)); // a line at least as long as the act is wide
    EXPECT_EQ(elsewhere, 0u);
    bool near_start = false;
    for (size_t y = 944 / 8 - 6; y <= 944 / 8 + 2; ++y)
        near_start = near_start || line_at(with, 80 / 8, y);
    EXPECT_TRUE(near_start);
}
} // namespace
