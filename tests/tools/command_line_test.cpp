// The tools' command lines: strict numbers, and each tool run as a process with the
// arguments that once crashed it, drew the wrong thing or were silently accepted.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "content/command_line.h"
#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;

using run_process::Execute;

// Checks command-line handling at two levels: number and option parsing called directly, and the
// built tools run as processes. Each tool test hands RunTable its binary and a table of argument
// strings, and RunTable runs every row through Execute and compares the exit status and a fragment
// of the output. In these tables status 0 goes with success or help and 2 with a refused command
// line. The direct tests catch UsageError instead and compare its text.
struct Case {
    std::string args;
    int status;
    std::string fragment;
};

// Runs every case in a fresh folder; OUT.png in the arguments is a path inside it, and a
// failed run must leave nothing there.
void RunTable(const std::string& tool, const std::vector<Case>& cases) {
    // The process id and the tool's name keep test processes running side by side, and the tables
    // of different tools, out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("zorvan-cli-test-" + std::to_string(getpid()) +
                                                "-" + fs::path(tool).filename().string());
    for (const Case& c : cases) {
        // Emptied before every row, because the check for leftovers below counts whatever is in
        // the folder, including the picture of an earlier successful row.
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::string args = c.args;
        // The search restarts from the beginning after each replacement. It ends because the path
        // put in finishes with a lower-case out.png, which the search does not match.
        for (size_t at; (at = args.find("OUT.png")) != std::string::npos;)
            args.replace(at, 7, (dir / "out.png").string());
        // The tool runs inside the empty folder, so relative names in the rows, such as no/o.cpp,
        // are looked up there. The tool's own path and any real input must therefore not depend on
        // the current folder.
        run_process::Result r = Execute("cd " + dir.string() + " && " + tool + " " + args);
        EXPECT_EQ(r.status, c.status) << c.args << ": " << r.out;
        // An empty fragment is found at position 0 of any output, so rows that give "" check the
        // status alone.
        EXPECT_NE(r.out.find(c.fragment), std::string::npos) << c.args << ": " << r.out;
        if (c.status != 0) {
            EXPECT_FALSE(fs::exists(dir / "out.png")) << c.args;
            // Counting directory entries also catches files under other names than out.png, such
            // as a temporary file left by a run that stopped half way.
            EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 0)
                << c.args << ": a failed run left files behind";
        }
    }
    fs::remove_all(dir);
}

const std::string kBinary = ZORVAN_BINARY_DIR;

TEST(CommandLine, NumbersAreWholeAndInRange) {
    struct NumberCase {
        const char* text;
        int64_t min, max;
        int64_t value; // or
        const char* error;
    };
    // Rows with an error text ignore their value column. 4294967301 is 2^32 + 5 and would pass as
    // 5 if it were cut to 32 bits before the range check, and 9223372036854775808 is one more than
    // INT64_MAX.
    const NumberCase cases[] = {
        {"12", 0, 99, 12, nullptr},
        {"-5", -9, 9, -5, nullptr},
        {"0x7ff", 0, 2047, 2047, nullptr},
        {"-9223372036854775808", INT64_MIN, 0, INT64_MIN, nullptr},
        {"-5", 1, 64, 0, "--n: expected a whole number 1..64, got '-5'"},
        {"abc", 0, 9, 0, "got 'abc'"},
        {"12abc", 0, 99, 0, "got '12abc'"},
        {"", 0, 9, 0, "got ''"},
        {"-", 0, 9, 0, "got '-'"},
        {"0x", 0, 9, 0, "got '0x'"},
        {" 5", 0, 9, 0, "got ' 5'"},
        {"+5", 0, 9, 0, "got '+5'"},
        {"4294967301", 0, 127, 0, "got '4294967301'"},
        {"9223372036854775808", 0, INT64_MAX, 0, "got '9223372036854775808'"},
        {"99999999999999999999999", 0, INT64_MAX, 0, "got '99999999999999999999999'"},
    };
    for (const NumberCase& c : cases) {
        try {
            int64_t v = tools::Cli_ParseInt(c.text, c.min, c.max, "--n");
            // Reached only when parsing succeeded, so a row that expects an error fails here if
            // its text is accepted.
            EXPECT_EQ(c.error, nullptr) << c.text;
            EXPECT_EQ(v, c.value) << c.text;
        } catch (const tools::UsageError& e) {
            // Has to be an ASSERT: it leaves the test before the next line would hand a null
            // pointer to find.
            ASSERT_NE(c.error, nullptr) << c.text << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST(CommandLine, OptionsAreDeclaredOnceAndGivenOnce) {
    // Builds a new CommandLine for every row, so options given in one row cannot count as repeats
    // in the next. The result is one string of name, count, xor, number of shots and first
    // positional, with "-" or 0 for what was not given: "A 7 xor 0 f".
    auto parse = [](std::vector<const char*> argv) {
        tools::CommandLine cli("t", "t [options] FILE");
        cli.Value("name", "NAME", "");
        cli.Number("count", 1, 64, "");
        cli.Flag("xor", "");
        cli.Repeated("shot", "F:FILE", "");
        cli.Positional(1, 1);
        // Stands for the program name that main receives in argv[0]; without it the first real
        // argument would take that place.
        argv.insert(argv.begin(), "t");
        try {
            cli.Parse(int(argv.size()), argv.data());
            // Args()[0] relies on Positional(1, 1): with no positional argument Parse is expected
            // to throw "too few arguments" before this line is reached.
            return cli.Get("name", "-") + " " + std::to_string(cli.Int("count", 0)) + " " +
                   (cli.Has("xor") ? "xor" : "-") + " " + std::to_string(cli.All("shot").size()) +
                   " " + cli.Args()[0];
        } catch (const tools::UsageError& e) {
            return std::string("error: ") + e.what();
        }
    };
    struct ParseCase {
        std::vector<const char*> argv;
        std::string result;
    };
    const ParseCase cases[] = {
        {{"--name", "A", "f"}, "A 0 - 0 f"},
        {{"--name=A", "--count=7", "--xor", "f"}, "A 7 xor 0 f"},
        {{"f", "--shot", "1:a", "--shot=2:b"}, "- 0 - 2 f"},
        {{"--", "--name"}, "- 0 - 0 --name"},
        {{"--name", "A", "--name", "B", "f"}, "error: --name is given twice"},
        {{"--bogus", "f"}, "error: unknown option --bogus"},
        {{"f", "--name"}, "error: --name needs a value (NAME)"},
        {{"--name=", "f"}, "error: --name needs a value (NAME), got ''"},
        {{"--xor=1", "f"}, "error: --xor takes no value"},
        {{"--count", "65", "f"}, "error: --count: expected a whole number 1..64, got '65'"},
        {{}, "error: too few arguments"},
        {{"f", "g"}, "error: too many arguments"},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(parse(c.argv), c.result);
}

TEST(ToolProcesses, LevelCompiler) {
    // Given by its path in the source tree, since the tool is started from a temporary folder
    // where a relative path would find nothing.
    const std::string manifest = std::string(ZORVAN_SOURCE_DIR) + "/content/level/zones.json";
    // No s.png exists in the run folder, yet the row with --out no/o.cpp expects the complaint
    // about --out. The output folder has to be checked before the shapes are read.
    RunTable(
        kBinary + "/tools/level/zorvan-level",
        {
            {"--help", 0, "usage: zorvan-level compile|tiled-images"},
            {"compile --help", 0, "--shapes FILE"},
            {"", 2, "zorvan-level: a COMMAND is required"},
            {"build --manifest x", 2, "unknown command 'build'"},
            {"compile --shapes s.png --header h --out o", 2, "--manifest is required"},
            {"compile --manifest " + manifest + " --manifest " + manifest, 2,
             "--manifest is given twice"},
            {"compile --manifest " + manifest + " --shape s.png", 2, "unknown option --shape"},
            {"compile --manifest " + manifest + " --shapes s.png --header h --out", 2,
             "--out needs a value"},
            {"compile --manifest " + manifest + " --shapes s.png --header h --out no/o.cpp", 2,
             "--out: cannot write 'no/o.cpp': no folder 'no'"},
            {"tiled-images --manifest " + manifest + " extra", 2, "unexpected argument 'extra'"},
        });
}

TEST(ToolProcesses, LevelViewer) {
    const std::string tool = kBinary + "/tools/level/zorvan-levelview";
    // At zoom 16 the picture is 196608 x 20480, so the act itself is 12288 x 1280. That makes
    // about 4027 million pixels against a limit of 67108864, which is 8192 x 8192, and the size
    // must be refused before drawing starts.
    RunTable(tool,
             {
                 {"--help", 0, "usage: zorvan-levelview ZONE ACT OUT.png"},
                 {"--help", 0, "red = solid on all sides, green = floors only"},
                 {"--help", 0, "--objects"},
                 {"abc 0 OUT.png", 2, "ZONE: expected a whole number 0..6, got 'abc'"},
                 {"0 4 OUT.png", 2, "ACT: expected a whole number 0..3, got '4'"},
                 {"6 2 OUT.png", 2, "zone 6 act 2 has no layout"},
                 {"0 0", 2, "too few arguments"},
                 {"0 0 OUT.png --region 2147483647,0,1,1", 2,
                  "--region: expected a whole number 0..65535, got '2147483647'"},
                 {"0 0 OUT.png --region 1,2,3", 2, "--region: expected X,Y,W,H, got '1,2,3'"},
                 {"0 0 OUT.png --region 1,2,3,x", 2, "got 'x'"},
                 {"0 0 OUT.png --zoom 2147483647", 2,
                  "--zoom: expected a whole number 1..16, got '2147483647'"},
                 // The whole act enlarged 16 times would need 10 GB.
                 {"0 0 OUT.png --zoom 16", 2,
                  "the picture would be 196608 x 20480 pixels; at most 67108864 are drawn"},
                 {"0 0 OUT.png --scale", 2, "--scale needs a value"},
                 {"0 0 OUT.png --scale 0", 2, "--scale: expected a whole number 1..256, got '0'"},
                 {"0 0 OUT.png --collision --collision", 2, "--collision is given twice"},
                 {"0 0 OUT.png --bogus", 2, "unknown option --bogus"},
                 {"0 0 no/such/folder.png", 2, "no folder 'no/such'"},
                 {"0 0 OUT.png --region 0,0,256,256 --scale 4", 0, ""},
                 {"0 0 OUT.png --objects=yes", 2, "--objects takes no value"},
                 {"5 1 OUT.png --objects --scale 16", 0, ""},
             });
}

TEST(ToolProcesses, SheetViewer) {
    RunTable(
        kBinary + "/tools/zorvan-sheet",
        {
            {"--help", 0, "usage: zorvan-sheet NAME OUT.png"},
            {"TitleMascotMappings OUT.png --palette abc", 2,
             "--palette: expected a whole number 0..19, got 'abc'"},
            {"TitleMascotMappings OUT.png --palette 20", 2, "got '20'"},
            {"TitleMascotMappings OUT.png --line 4", 2, "--line: expected a whole number 0..3"},
            {"TitleMascotMappings OUT.png --line 1 --line 2", 2, "--line is given twice"},
            {"TitleMascotMappings OUT.png --shade 2", 2, "unknown option --shade"},
            {"TitleMascotMappings", 2, "too few arguments"},
            {"NoSuchArt OUT.png", 2, "no compiled art named NoSuchArt; known: "},
            {"TitleMascotMappings OUT.png", 0, "TitleMascotMappings: "},
            {"ExplosionMappings OUT.png --line 2", 0, "ExplosionMappings: "},
        });
}

} // namespace
