#!/usr/bin/env bash
# A longer robustness soak than `make test` runs: every act under random pad input for
# FRAMES game-loop frames (default 100000), in the sanitizer build.
#   scripts/soak-levels.sh [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-100000}"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORVAN_SANITIZE=ON >/dev/null
cmake --build build-asan --target test-robustness
ZORVAN_SOAK_FRAMES="$frames" ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    build-asan/tests/test-robustness
