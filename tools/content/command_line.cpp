// Tool command lines: see command_line.h.
#include "content/command_line.h"

#include <cstdio>

#include "content/content_error.h"

namespace tools {

// Turns argv into checked option values and positional arguments. The declaring methods fill
// options_ and order_, Parse looks each option up there and collects texts in values_ and
// positional_, and the getters read those, so declarations come before Parse and getters after it.
// Numbers stay stored as text: Parse runs Cli_ParseInt to reject a bad one early, and Int runs it
// again for the value. Faults are thrown as exceptions, which Tool_Main turns into an exit status
// when the tool runs inside it.
int64_t Cli_ParseInt(const std::string& text, int64_t min, int64_t max, const std::string& what) {
    auto fail = [&]() -> int64_t {
        throw UsageError(what + ": expected a whole number " + std::to_string(min) + ".." +
                         std::to_string(max) + ", got '" + text + "'");
    };
    size_t i = 0;
    bool negative = i < text.size() && text[i] == '-';
    if (negative) i++;
    int base = 10;
    // The prefix counts only when something follows it; a bare "0x" stays decimal and fails at the
    // 'x'.
    if (text.size() > i + 2 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X'))
        base = 16, i += 2;
    // Catches an empty text and a lone "-", which would otherwise pass as 0.
    if (i == text.size()) return fail();
    // Accumulated as the magnitude; anything past 2^63 is out of every range.
    uint64_t magnitude = 0;
    for (; i < text.size(); i++) {
        char c = text[i];
        int digit = c >= '0' && c <= '9'                 ? c - '0'
                    : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                         : -1;
        if (digit < 0) return fail();
        // The limit is tested before multiplying, so magnitude never wraps. For decimal
        // 9223372036854775808 (2^63) the last step compares 922337203685477580 with (2^63 - 8) /
        // 10, which is equal, and passes; a final 9 lowers the bound by one and fails.
        if (magnitude > ((uint64_t(1) << 63) - uint64_t(digit)) / uint64_t(base)) return fail();
        magnitude = magnitude * uint64_t(base) + uint64_t(digit);
    }
    if (!negative && magnitude > uint64_t(INT64_MAX)) return fail();
    // A magnitude of 2^63 has no positive int64_t to negate, so it maps straight to INT64_MIN.
    int64_t v = negative ? (magnitude == uint64_t(1) << 63 ? INT64_MIN : -int64_t(magnitude))
                         : int64_t(magnitude);
    if (v < min || v > max) return fail();
    return v;
}

CommandLine::CommandLine(std::string program, std::string usage)
    : program_(std::move(program)), usage_(std::move(usage)) {}

void CommandLine::Flag(const std::string& name, const std::string& help) {
    options_[name] = {Kind::kFlag, "", help};
    order_.push_back(name);
}

void CommandLine::Value(const std::string& name, const std::string& meta, const std::string& help) {
    options_[name] = {Kind::kValue, meta, help};
    order_.push_back(name);
}

void CommandLine::Repeated(const std::string& name, const std::string& meta,
                           const std::string& help) {
    options_[name] = {Kind::kRepeated, meta, help};
    order_.push_back(name);
}

void CommandLine::Number(const std::string& name, int64_t min, int64_t max,
                         const std::string& help) {
    // The range doubles as the meta text, so Help and the "needs a value" messages show it.
    options_[name] = {
        Kind::kValue, std::to_string(min) + ".." + std::to_string(max), help, true, min, max};
    order_.push_back(name);
}

// Both limits start at 0, so a tool that skips this call accepts no positional arguments.
void CommandLine::Positional(size_t min, size_t max) {
    min_positional_ = min;
    max_positional_ = max;
}

std::string CommandLine::Help() const {
    std::string h = "usage: " + usage_ + "\n";
    for (const std::string& name : order_) {
        const Option& o = options_.at(name);
        std::string left = "  --" + name + (o.meta.empty() ? "" : " " + o.meta);
        // Pads short names so the help texts line up; a longer one is kept whole and pushes its
        // help text to the right.
        if (left.size() < 24) left.resize(24, ' ');
        h += left + " " + o.help + "\n";
    }
    return h;
}

bool CommandLine::Parse(int argc, const char* const* argv, int first) {
    // A separate pass first, so that --help wins over any error elsewhere on the line. It stops at
    // "--", after which "--help" is plain data.
    for (int i = first; i < argc; i++)
        if (std::string(argv[i]) == "--help") {
            std::fputs(Help().c_str(), stdout);
            return false;
        } else if (std::string(argv[i]) == "--") {
            break;
        }
    bool only_positional = false;
    for (int i = first; i < argc; i++) {
        std::string arg = argv[i];
        // An option needs "--" and at least one more character, so "-", "-5" and an empty argument
        // are positional.
        if (only_positional || arg.size() < 3 || arg.rfind("--", 0) != 0) {
            if (arg == "--" && !only_positional) {
                only_positional = true;
                continue;
            }
            positional_.push_back(arg);
            continue;
        }
        std::string name = arg.substr(2), value;
        size_t eq = name.find('=');
        bool inline_value = eq != std::string::npos;
        // The value must be cut out before name is shortened, as it is read from name. Only the
        // first '=' splits: "--a=b=c" gives a the value "b=c".
        if (inline_value) value = name.substr(eq + 1), name = name.substr(0, eq);
        auto it = options_.find(name);
        if (it == options_.end()) throw UsageError("unknown option --" + name);
        const Option& o = it->second;
        if (o.kind != Kind::kRepeated && values_.count(name))
            throw UsageError("--" + name + " is given twice");
        if (o.kind == Kind::kFlag) {
            if (inline_value) throw UsageError("--" + name + " takes no value");
        } else if (!inline_value) {
            if (i + 1 >= argc) throw UsageError("--" + name + " needs a value (" + o.meta + ")");
            // The next argument is taken whatever it looks like, so "--n -5" works, and so does a
            // value starting with "--".
            value = argv[++i];
        }
        if (o.kind != Kind::kFlag && value.empty())
            throw UsageError("--" + name + " needs a value (" + o.meta + "), got ''");
        // Checked here so that a bad number stops the tool before it starts work; the result is
        // dropped because Int parses the text again.
        if (o.number) Cli_ParseInt(value, o.min, o.max, "--" + name);
        // A flag stores an empty string, which is what lets Has and the "given twice" test see it.
        values_[name].push_back(value);
    }
    if (positional_.size() < min_positional_ || positional_.size() > max_positional_) {
        if (max_positional_ == 0) throw UsageError("unexpected argument '" + positional_[0] + "'");
        throw UsageError(positional_.size() < min_positional_ ? "too few arguments"
                                                              : "too many arguments");
    }
    return true;
}

bool CommandLine::Has(const std::string& name) const {
    return values_.count(name) != 0;
}

const std::string& CommandLine::Get(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) throw UsageError("--" + name + " is required");
    return it->second.front();
}

std::string CommandLine::Get(const std::string& name, const std::string& fallback) const {
    auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second.front();
}

// An option that was not given yields a shared empty list, static so that the returned reference
// stays valid.
const std::vector<std::string>& CommandLine::All(const std::string& name) const {
    static const std::vector<std::string> none;
    auto it = values_.find(name);
    return it == values_.end() ? none : it->second;
}

int64_t CommandLine::Int(const std::string& name) const {
    auto it = options_.find(name);
    // Asking for an undeclared or non-number option is a mistake in the tool, not on its command
    // line, hence logic_error, which Tool_Main reports with status 1 rather than 2.
    if (it == options_.end() || !it->second.number)
        throw std::logic_error("--" + name + " is not a number option");
    return Cli_ParseInt(Get(name), it->second.min, it->second.max, "--" + name);
}

int64_t CommandLine::Int(const std::string& name, int64_t fallback) const {
    // The fallback is returned as it is, without a range check, so it may lie outside the range to
    // mean "not given".
    return Has(name) ? Int(name) : fallback;
}

// The handlers for derived types must stay above std::exception: below it they would never be
// chosen, and a usage error would end with status 1.
int Tool_Main(const std::string& program, const std::function<int()>& body) {
    try {
        return body();
    } catch (const UsageError& e) {
        std::fprintf(stderr, "%s: %s (see %s --help)\n", program.c_str(), e.what(),
                     program.c_str());
        return 2;
    } catch (const ContentError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s: out of memory\n", program.c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), e.what());
        return 1;
    }
}

} // namespace tools
