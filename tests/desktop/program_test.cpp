// zorvan-desktop as a program: --version, --help, refused options, and the refusal to
// run invisibly when SDL finds no display and falls back to a windowless video driver.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/desktop/desktop_options.h"

namespace {
// Checks the built program from outside and its argument parser from inside. RunDesktop starts the
// binary through the shell and gathers its exit status and both output streams in an Outcome,
// which the DesktopProgram tests compare with expected text. The DesktopOptions test calls
// Desktop_ParseArguments directly, with no process in between.
struct Outcome {
    int status; // exit status, or -1 when the program did not exit
    std::string out, err;
};

// Gives an empty string when the file cannot be opened, so a missing file reads the same as a
// program that printed nothing.
std::string ReadFile(const std::string& path) {
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "r")) {
        char buffer[512];
        for (size_t n; (n = std::fread(buffer, 1, sizeof(buffer), file)) > 0;)
            text.append(buffer, n);
        std::fclose(file);
    }
    return text;
}

// Runs zorvan-desktop with args after the environment changes in env, with its
// settings under the build tree.
Outcome RunDesktop(const std::string& env, const std::string& args) {
    const std::string dir = ZORVAN_BINARY_DIR "/test-desktop";
    const std::string err_path = dir + "/program-stderr.txt";
    // The pipe carries only standard output, so standard error goes to a file. Both env and args
    // stay unquoted for the shell to split: "--scale 0" arrives as two arguments, and env may hold
    // NAME=value or -u NAME.
    const std::string command = "mkdir -p '" + dir + "' && env " + env + " XDG_CONFIG_HOME='" +
                                dir + "/config' '" ZORVAN_BINARY_DIR "/zorvan-desktop' " + args +
                                " 2>'" + err_path + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    Outcome outcome{-1, {}, {}};
    if (pipe == nullptr) return outcome;
    char buffer[512];
    // Reads to end of file before pclose, so a program with much output is not left blocked on a
    // full pipe or cut off.
    for (size_t n; (n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0;)
        outcome.out.append(buffer, n);
    const int raw = pclose(pipe);
    if (WIFEXITED(raw)) outcome.status = WEXITSTATUS(raw);
    // Only complete now that pclose has waited for the command to end.
    outcome.err = ReadFile(err_path);
    return outcome;
}
} // namespace

TEST(DesktopProgram, VersionAndHelp) {
    Outcome version = RunDesktop("", "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "zorvan-desktop " ZORVAN_VERSION "\n");
    Outcome help = RunDesktop("", "--help");
    EXPECT_EQ(help.status, 0);
    // Searching backwards from position 0 can match only there, so this tests that the text starts
    // with the usage line.
    EXPECT_EQ(help.out.rfind("usage: zorvan-desktop [--scale N] [--fullscreen]", 0), 0u)
        << help.out;
    EXPECT_NE(help.out.find("desktop.conf"), std::string::npos);
}

TEST(DesktopOptions, GoodCommandLines) {
    struct Case {
        std::vector<const char*> args;
        int scale;
        bool fullscreen, help, version;
    };
    const Case cases[] = {
        {{}, 0, false, false, false},
        {{"--scale", "3"}, 3, false, false, false},
        {{"--fullscreen", "--scale", "16"}, 16, true, false, false},
        {{"--scale", "2", "--scale", "5"}, 5, false, false, false}, // the last one counts
        {{"--help", "--version"}, 0, false, true, true},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = {"zorvan-desktop"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // Fresh for each case, so a 0 or false in the table is the value left when the option is
        // not given.
        DesktopOptions options;
        std::string error;
        ASSERT_TRUE(Desktop_ParseArguments(int(argv.size()), argv.data(), options, error)) << error;
        EXPECT_EQ(options.scale, c.scale);
        EXPECT_EQ(options.fullscreen, c.fullscreen);
        EXPECT_EQ(options.help, c.help);
        EXPECT_EQ(options.version, c.version);
    }
}

TEST(DesktopProgram, BadOptionsAreRefusedWithStatus2) {
    struct Case {
        const char* args;
        const char* message;
    } cases[] = {
        {"--frames 3", "zorvan-desktop: unknown option '--frames'\n"},
        {"-h", "zorvan-desktop: unknown option '-h'\n"},
        {"--scale", "zorvan-desktop: --scale: missing value\n"},
        {"--scale 0", "zorvan-desktop: --scale: expected a whole number from 1 to 16, got '0'\n"},
        {"--scale 17", "zorvan-desktop: --scale: expected a whole number from 1 to 16, got '17'\n"},
    };
    for (const Case& c : cases) {
        Outcome outcome = RunDesktop("SDL_VIDEODRIVER=dummy", c.args);
        EXPECT_EQ(outcome.status, 2) << c.args;
        EXPECT_EQ(outcome.out, "") << c.args;
        // The whole stream is compared, so one extra line of output fails the case too.
        EXPECT_EQ(outcome.err, std::string(c.message) +
                                   "usage: zorvan-desktop [--scale N] [--fullscreen] [--help] "
                                   "[--version]\n")
            << c.args;
    }
}

TEST(DesktopProgram, NoDisplayEndsTheStartWithOneLine) {
    Outcome outcome = RunDesktop("-u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY", "--scale 1");
    // An exit status keeps only the low eight bits, so -1 arrives as 255.
    EXPECT_EQ(outcome.status, 255); // -1
    EXPECT_EQ(outcome.out.rfind("System_Init: ", 0), 0u) << outcome.out;
    // The first newline must be the last character, which means exactly one line. Empty output
    // would slip through here, as npos equals 0 - 1 in size_t, but the prefix check above fails on
    // it.
    EXPECT_EQ(outcome.out.find('\n'), outcome.out.size() - 1) << outcome.out;
}
