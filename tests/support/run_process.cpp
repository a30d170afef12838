/*
 * Captures a shell command's output through one pipe, then its exit status.
 */
#include "run_process.h"

#include <sys/wait.h>

#include <cstdio>

namespace run_process {

Result Execute(const std::string& command) {
    Result r{-1, ""};
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buffer[4096];
    size_t n;
    // Draining to end of file before pclose keeps a full pipe from stalling the child.
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0)
        r.out.append(buffer, n);
    int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

} // namespace run_process
