#!/usr/bin/env bash
# A long run of the windowless host under the sanitizer build with random input:
#   scripts/soak.sh FRAMES SEED [TREE]      (TREE: build-asan, made by `make test-asan`)
# The input script is drawn from SEED (the same seed gives the same run). Reports the
# exit status, any sanitizer output, and the resident memory two seconds in and
# just before the end, which should match: the game allocates nothing after start-up.
set -uo pipefail
frames=${1:?usage: soak.sh FRAMES SEED [TREE]}
seed=${2:?usage: soak.sh FRAMES SEED [TREE]}
tree=${3:-build-asan}
host="$tree/zorvan-headless"
[ -x "$host" ] || { echo "soak: no $host (run make test-asan first)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Steps of 1..120 frames holding a random set of keys, until FRAMES are covered.
keys=(up down left right a b c start)
RANDOM=$seed
covered=0
while [ "$covered" -lt "$frames" ]; do
    count=$((RANDOM % 120 + 1))
    held=()
    for k in "${keys[@]}"; do
        [ $((RANDOM % 5)) -eq 0 ] && held+=("$k")
    done
    if [ ${#held[@]} -eq 0 ]; then line="$count -"; else line="$count $(IFS=+; echo "${held[*]}")"; fi
    echo "$line"
    covered=$((covered + count))
done >"$work/input.txt"

rss() { sed -n 's/^VmRSS:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null; }
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$host" --frames "$frames" --input "$work/input.txt" --stats >/dev/null 2>"$work/stderr.txt" &
pid=$!
# The first sample is taken two seconds in, once start-up has touched its memory.
first="" last="" ticks=0
while kill -0 "$pid" 2>/dev/null; do
    now=$(rss "$pid")
    ticks=$((ticks + 1))
    [ -n "$now" ] && { [ -z "$first" ] && [ $ticks -ge 4 ] && first=$now; last=$now; }
    sleep 0.5
done
wait "$pid"
status=$?
echo "soak: $frames frames, seed $seed, $(wc -l <"$work/input.txt") input steps"
echo "soak: status $status"
echo "soak: RSS two seconds in ${first:-?}, before the end ${last:-?}"
if grep -qE 'ERROR: |runtime error|SUMMARY: ' "$work/stderr.txt"; then
    echo "soak: sanitizer output:"
    grep -E -A20 'ERROR: |runtime error|SUMMARY: ' "$work/stderr.txt" | head -60
    exit 1
fi
echo "soak: no sanitizer output"
grep 'frames/s' "$work/stderr.txt"
exit $status
