// The stored routes (content/routes/) played from their act's start as play input: each
// reaches the act's end without losing a life, the same way every time; and the route
// finder's refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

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
    {0x0000, "zone0_act0.txt"},
    {0x0001, "zone0_act1.txt"},
    {0x0002, "zone0_act2.txt"},
};

TEST(RouteReplay, EveryStoredRouteReachesTheEndWithoutALoss) {
    for (const Act& act : kRoutedActs) {
        SCOPED_TRACE(act.file);
        const std::vector<HeadlessInputStep> steps = ReadRoute(act.file);
        ASSERT_FALSE(steps.empty());
        const RouteReplay first = Route_Replay(act.zone_act, steps);
        EXPECT_TRUE(first.reached) << "stopped at frame " << first.frames << ", x " << first.last.x
                                   << " y " << first.last.y;
        EXPECT_FALSE(first.lost);
        EXPECT_EQ(first.last.lives, 3);
        // The same input gives the same run.
        const RouteReplay second = Route_Replay(act.zone_act, steps);
        EXPECT_EQ(second.frames, first.frames);
        EXPECT_EQ(second.last.x, first.last.x);
        EXPECT_EQ(second.last.y, first.last.y);
        EXPECT_EQ(second.last.rings, first.last.rings);
    }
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
} // namespace
