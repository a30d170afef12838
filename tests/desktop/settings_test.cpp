// The settings file: what a good file sets, what a bad line reports (with its number)
// and leaves alone, where the file lives, and the first start that writes it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/desktop/settings.h"

namespace fs = std::filesystem;

namespace {
// The whole key table is compared, empty slots included, so a key left over behind a shorter list
// counts as a difference.
bool SameSettings(const DesktopSettings& a, const DesktopSettings& b) {
    return std::memcmp(a.keys, b.keys, sizeof(a.keys)) == 0 && a.scale == b.scale &&
           a.fullscreen == b.fullscreen;
}

// Each test gets a folder under its own name, so this must be called from inside a running test:
// current_test_info() is null outside one. Emptying it first matters because a settings file left
// by an earlier run would be read instead of written anew.
fs::path FreshDir() {
    fs::path dir = fs::path(ZORVAN_BINARY_DIR) / "test-desktop" /
                   testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A file that cannot be opened reads as an empty string, which then fails the comparison with the
// expected text.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TEST(Settings, DefaultFileReadsBackAsTheDefaults) {
    DesktopSettings settings = Settings_Defaults();
    settings.scale = 5; // so that the file has to set it back
    // Spoiled like the scale, so that a parse that sets no keys cannot pass.
    settings.keys[7][0] = SDL_SCANCODE_Q;
    std::vector<std::string> problems;
    Settings_Parse(Settings_DefaultText(), settings, problems);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_TRUE(SameSettings(settings, Settings_Defaults()));
    // The game's own keys are among the defaults.
    const DesktopSettings defaults = Settings_Defaults();
    EXPECT_EQ(defaults.keys[7][0], SDL_SCANCODE_RETURN);
    EXPECT_EQ(defaults.keys[4][0], SDL_SCANCODE_A);
}

TEST(Settings, GoodLinesSetTheirValues) {
    DesktopSettings settings = Settings_Defaults();
    std::vector<std::string> problems;
    // Covers stray spaces, a comment after a value, a key name in lower case, a CRLF line end and
    // a blank line.
    Settings_Parse("# my keys\n"
                   "  start =  Space  # just one\n"
                   "a = J, keypad 1,K,L\r\n"
                   "\n"
                   "scale = 3\n"
                   "fullscreen = yes\n",
                   settings, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(settings.keys[7][0], SDL_SCANCODE_SPACE);
    // One key was named, so the slot after it must hold 0.
    EXPECT_EQ(settings.keys[7][1], 0);
    const uint16_t a_keys[] = {SDL_SCANCODE_J, SDL_SCANCODE_KP_1, SDL_SCANCODE_K, SDL_SCANCODE_L};
    EXPECT_EQ(std::memcmp(settings.keys[4], a_keys, sizeof(a_keys)), 0);
    EXPECT_EQ(settings.scale, 3);
    EXPECT_TRUE(settings.fullscreen);
}

TEST(Settings, BadLinesAreReportedByNumberAndChangeNothing) {
    // The first line is good, which shows that the bad ones after it do not undo what was already
    // set.
    const char* text = "up = W\n"         // 1: good
                       "jump = Space\n"   // 2
                       "scale = 0\n"      // 3
                       "scale = 2x\n"     // 4
                       "fullscreen = 1\n" // 5
                       "left = Nokey\n"   // 6
                       "right = Escape\n" // 7: a host key
                       "b = X, , C\n"     // 8
                       "c = 1, 2, 3, 4, 5\n"
                       "just words\n"; // 10
    DesktopSettings settings = Settings_Defaults();
    std::vector<std::string> problems;
    Settings_Parse(text, settings, problems);
    const std::vector<std::string> expected = {
        "line 2: unknown setting \"jump\"",
        "line 3: scale: expected a whole number from 1 to 16, got \"0\"",
        "line 4: scale: expected a whole number from 1 to 16, got \"2x\"",
        "line 5: fullscreen: expected yes or no, got \"1\"",
        "line 6: unknown key \"Nokey\"",
        "line 7: key \"Escape\" is kept for pause, quit or fullscreen",
        "line 8: empty key name",
        "line 9: more than 4 keys",
        "line 10: expected \"name = value\"",
    };
    EXPECT_EQ(problems, expected);
    DesktopSettings expected_settings = Settings_Defaults();
    expected_settings.keys[0][0] = SDL_SCANCODE_W;
    EXPECT_TRUE(SameSettings(settings, expected_settings));
}

TEST(Settings, PathFromTheEnvironment) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An empty or relative xdg counts as unset and home is used instead; with no absolute home
    // either, the path is empty.
    const Case cases[] = {
        {"/cfg", "/home/p", "/cfg/zorvan/desktop.conf"},
        {nullptr, "/home/p", "/home/p/.config/zorvan/desktop.conf"},
        {"", "/home/p", "/home/p/.config/zorvan/desktop.conf"},
        {"relative/cfg", "/home/p", "/home/p/.config/zorvan/desktop.conf"},
        {nullptr, "home/p", ""},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Settings_Path(c.xdg, c.home), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

TEST(Settings, FirstStartWritesTheDefaultsAndLaterStartsReadThem) {
    const fs::path dir = FreshDir();
    const fs::path file = dir / "config" / "zorvan" / "desktop.conf";
    std::vector<std::string> report;
    // FreshDir makes only the outer folder, so loading has to create both "config" and "zorvan"
    // before it can write the file.
    DesktopSettings settings = Settings_Load(file.string(), report);
    EXPECT_TRUE(report.empty()) << report.front();
    EXPECT_TRUE(SameSettings(settings, Settings_Defaults()));
    EXPECT_EQ(ReadAll(file), Settings_DefaultText());
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1)
        << "the temporary file was left behind";

    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // next load. The bad second line must leave the 4 from the first, not bring back the default.
    std::ofstream(file) << "scale = 4\nscale = big\n";
    settings = Settings_Load(file.string(), report);
    EXPECT_EQ(settings.scale, 4);
    // The report was empty after the first load, so this counts the second load alone; ASSERT
    // stops the test before report[0] is read from an empty list.
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0], "zorvan-desktop: " + file.string() +
                             ": line 2: scale: expected a whole number from 1 to 16, got "
                             "\"big\" (ignored)");
}

TEST(Settings, WritingNeverReplacesAnExistingFile) {
    const fs::path file = FreshDir() / "desktop.conf";
    std::ofstream(file) << "scale = 7\n";
    std::string error;
    // Finding a file already there counts as success, though the new text is dropped.
    EXPECT_TRUE(Settings_WriteNew(file.string(), "scale = 1\n", error)) << error;
    EXPECT_EQ(ReadAll(file), "scale = 7\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1)
        << "the temporary file was left behind";
}

TEST(Settings, UnwritableFolderIsReportedAndTheDefaultsApply) {
    // No folder can be made inside /proc/self, not even by root.
    std::vector<std::string> report;
    DesktopSettings settings = Settings_Load("/proc/self/zorvan/desktop.conf", report);
    EXPECT_TRUE(SameSettings(settings, Settings_Defaults()));
    ASSERT_EQ(report.size(), 1u);
    // rfind with position 0 can match only at the start, making this a prefix test; what follows
    // the folder's name is left unchecked.
    EXPECT_EQ(report[0].rfind("zorvan-desktop: cannot write the default settings: "
                              "/proc/self/zorvan: ",
                              0),
              0u)
        << report[0];
}
