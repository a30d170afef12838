#!/usr/bin/env bash
# Runs each fuzz target of a ZORVAN_FUZZ build tree for SECONDS, starting from the saved
# corpus (tests/corpus/<target>) and a working corpus kept in the tree, and reports the
# runs per second, the corpus size and any finding. Findings (crashing, leaking or slow
# inputs) are written to TREE/findings/; add them to tests/corpus/<target>/ once fixed.
#   scripts/fuzz.sh TREE SECONDS [TARGET...]
set -uo pipefail
tree=${1:?usage: fuzz.sh TREE SECONDS [TARGET...]}
seconds=${2:?usage: fuzz.sh TREE SECONDS [TARGET...]}
shift 2
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(png_reader tiled_map json_manifests demo_script input_script decoders)
fi
mkdir -p "$tree/findings"
failed=0
for t in "${targets[@]}"; do
    corpus="$tree/corpus/$t"
    mkdir -p "$corpus"
    log="$tree/fuzz-$t.log"
    # The working corpus comes first: new inputs are written there, never into tests/.
    "$tree/tools/fuzz/fuzz-$t" "$corpus" "tests/corpus/$t" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -close_fd_mask=1 \
        -artifact_prefix="$tree/findings/$t-" >"$log" 2>&1
    status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    size=$(find "$corpus" -type f | wc -l)
    printf '%-16s status %d  %s runs  %s runs/s  corpus %s inputs\n' "$t" "$status" \
        "${runs:-?}" "${rate:-?}" "$size"
    if [ $status -ne 0 ]; then
        failed=1
        grep -m3 -E 'ERROR|SUMMARY|Test unit written' "$log" | sed 's/^/    /'
    fi
done
exit $failed
