// zorvan-headless: the game without a window, for tests, tools and measurements.
#include <cstdio>
#include <string>

#include "platform/headless/headless_host.h"

// Looks for --help before parsing, so it prints the usage and returns 0 even beside arguments that
// would be refused. Refused arguments return 2, the status Headless_Run also uses for unusable
// output paths.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; i++)
        if (std::string(argv[i]) == "--help") {
            std::printf("usage: zorvan-headless [--frames N] [--quit-at F] [--input FILE] "
                        "[--shot F:FILE.png]... [--trace FILE] [--stats]\n");
            return 0;
        }
    HeadlessOptions options;
    std::string error;
    if (!Headless_ParseArguments(argc, argv, options, error)) {
        std::fprintf(stderr, "zorvan-headless: %s\n", error.c_str());
        return 2;
    }
    if (options.frames == 0 && options.quit_at == 0)
        std::fputs("zorvan-headless: no --frames or --quit-at: running until the process is "
                   "ended\n",
                   stderr);
    // The host keeps a pointer to options; the local stays valid because this call never returns.
    Headless_Run(options);
}
