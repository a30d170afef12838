// The command line of every tool. A tool declares its options, then parses:
//   --name value  or  --name=value   an option with a value
//   --name                           a flag
//   anything else                    a positional argument (a lone "--" makes every
//                                    later argument positional)
// Unknown options, a repeated option (unless declared repeatable), a missing value, a
// value given to a flag, a wrong number of positional arguments and a number that is
// not wholly digits within its range are usage errors. --help prints the usage to
// standard output. Tool_Main runs a tool so that every tool ends the same way:
//   status 0  done (or --help)
//   status 1  a content fault or an output that could not be written: one line on stderr
//   status 2  a usage error: one line and the usage on stderr
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A strict whole number: an optional '-', then decimal digits (or 0x and hex digits),
// nothing else, within [min, max]. `what` names it in the UsageError.
int64_t Cli_ParseInt(const std::string& text, int64_t min, int64_t max, const std::string& what);

class CommandLine {
  public:
    // `usage` is the synopsis line(s) shown by --help and after a usage error.
    CommandLine(std::string program, std::string usage);

    void Flag(const std::string& name, const std::string& help);
    void Value(const std::string& name, const std::string& meta, const std::string& help);
    void Repeated(const std::string& name, const std::string& meta, const std::string& help);
    // An option whose value is a whole number within [min, max], checked as it is parsed.
    void Number(const std::string& name, int64_t min, int64_t max, const std::string& help);
    // Positional arguments: at least `min`, at most `max`.
    void Positional(size_t min, size_t max);

    // Parses argv[first..argc-1]. Returns false when --help was given (the help has been
    // printed); throws UsageError otherwise on a bad command line.
    bool Parse(int argc, const char* const* argv, int first = 1);

    bool Has(const std::string& name) const;
    // The value of an option that must be given.
    const std::string& Get(const std::string& name) const;
    std::string Get(const std::string& name, const std::string& fallback) const;
    const std::vector<std::string>& All(const std::string& name) const;
    // A Number option's value (which must be given), or `fallback` when it is not.
    int64_t Int(const std::string& name) const;
    int64_t Int(const std::string& name, int64_t fallback) const;
    const std::vector<std::string>& Args() const { return positional_; }

    const std::string& Program() const { return program_; }
    std::string Help() const;

  private:
    enum class Kind { kFlag, kValue, kRepeated };
    struct Option {
        Kind kind;
        std::string meta, help;
        bool number = false;
        int64_t min = 0, max = 0;
    };
    std::string program_, usage_;
    std::map<std::string, Option> options_;
    std::vector<std::string> order_;
    std::map<std::string, std::vector<std::string>> values_;
    std::vector<std::string> positional_;
    size_t min_positional_ = 0, max_positional_ = 0;
};

// Runs `body` and turns its failures into the statuses above: a UsageError prints
// "PROGRAM: message (see PROGRAM --help)" on stderr (status 2); a ContentError, or any
// other exception (allocation failure included), one line on stderr (status 1).
int Tool_Main(const std::string& program, const std::function<int()>& body);

} // namespace tools
