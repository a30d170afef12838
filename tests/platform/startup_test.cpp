// The window program's failed start-up: when SDL's video subsystem cannot start, one
// "System_Init: ..." line goes to standard output and the process ends with status -1
// before any window exists. SDL is pointed at a video driver that does not exist.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

TEST(StartUp, FailedVideoStartPrintsOneLineAndEndsWithMinusOne) {
    const std::string command =
        "SDL_VIDEODRIVER=no-such-driver '" ZORVAN_BINARY_DIR "/zorvan' 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr)
        out += buffer;
    int raw = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(raw)) << out;
    EXPECT_EQ(WEXITSTATUS(raw), 255); // -1
    EXPECT_EQ(out.rfind("System_Init: ", 0), 0u) << out;
    EXPECT_GT(out.size(), std::string("System_Init: \n").size()) << "SDL's error text is missing";
    EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
}
