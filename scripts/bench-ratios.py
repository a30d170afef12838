#!/usr/bin/env python3
"""Same-window ratios of the frame benchmarks to BM_FrameFloor.

Runs zorvan-bench once with interleaved repetitions, pairs repetition i of each
benchmark with repetition i of the floor (taken in the same stretch of time), and
prints the median of those paired ratios.

    scripts/bench-ratios.py build/bench/zorvan-bench [repetitions]
"""
import json
import statistics
import subprocess
import sys

bench = sys.argv[1]
repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 20
out = subprocess.run(
    [bench, "--benchmark_filter=Frame", f"--benchmark_repetitions={repetitions}",
     "--benchmark_enable_random_interleaving=true", "--benchmark_format=json"],
    check=True, capture_output=True, text=True).stdout
runs = {}
for b in json.loads(out)["benchmarks"]:
    if b.get("run_type") == "iteration":
        runs.setdefault(b["run_name"], []).append(b["real_time"])
floor = runs.pop("BM_FrameFloor")
print(f"BM_FrameFloor median {statistics.median(floor) / 1000:.1f} us")
for name, times in runs.items():
    ratios = [t / f for t, f in zip(times, floor)]
    print(f"{name}: median {statistics.median(times) / 1000:.1f} us, "
          f"{statistics.median(ratios):.2f}x the floor "
          f"(paired ratios {min(ratios):.2f}-{max(ratios):.2f} over {len(ratios)})")
