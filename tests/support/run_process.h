// Running a program as a process, for tests of the tools' command lines.
#pragma once
#include <string>

namespace run_process {

struct Result {
    int status;      // the exit status, or -1 when the program did not exit
    std::string out; // standard output and standard error together
};

// Runs `command` through the shell, with its standard error sent to standard output.
Result Execute(const std::string& command);

} // namespace run_process
