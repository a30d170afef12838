// The window program's start-up. When SDL's video subsystem cannot start, one
// "System_Init: ..." line goes to standard output and the process ends with status -1
// before any window exists (SDL is pointed at a video driver that does not exist).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// The game takes nothing from its command line, its environment or the files of its
// user: started with zorvan-desktop's options and a fresh home under the dummy driver it
// runs (it does not print a usage or refuse), writes no settings, and leaves by the
// ordinary quit path when terminated.
TEST(StartUp, ArgumentsAreIgnored) {
    const std::string home = ZORVAN_BINARY_DIR "/test-platform/ignored-arguments-home";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    const std::string out_path = home + "/../ignored-arguments-output.txt";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::FILE* out = std::freopen(out_path.c_str(), "w", stdout);
        if (out == nullptr || dup2(fileno(stdout), 2) < 0) _exit(120);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", home.c_str(), 1);
        execl(ZORVAN_BINARY_DIR "/zorvan", "zorvan", "--help", "--version", "--scale", "0",
              "--no-such-option", static_cast<char*>(nullptr));
        _exit(121);
    }
    // Wait until SDL has taken over SIGTERM (it turns it into a quit event), which it does
    // during start-up; a program that refused its arguments would have ended by then.
    bool catching = false;
    int raw = 0;
    for (int tries = 0; tries < 3000 && !catching; ++tries) {
        if (waitpid(child, &raw, WNOHANG) == child) break;
        std::FILE* status = std::fopen(("/proc/" + std::to_string(child) + "/status").c_str(), "r");
        char line[256];
        while (status != nullptr && std::fgets(line, sizeof(line), status) != nullptr) {
            unsigned long long mask = 0;
            if (std::sscanf(line, "SigCgt: %llx", &mask) == 1)
                catching = (mask >> (SIGTERM - 1)) & 1;
        }
        if (status != nullptr) std::fclose(status);
        if (!catching) usleep(10000);
    }
    ASSERT_TRUE(catching) << "zorvan ended or never started";
    kill(child, SIGTERM);
    ASSERT_EQ(waitpid(child, &raw, 0), child);
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    std::FILE* out = std::fopen(out_path.c_str(), "r");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::fgetc(out), EOF) << "zorvan printed something";
    std::fclose(out);
    EXPECT_TRUE(std::filesystem::is_empty(home)) << "zorvan wrote into its home";
}
