#!/usr/bin/env bash
# Reruns every figure of docs/performance.md on this machine and prints them:
#   1. per evaluation: the operator benchmarks (bench preset, optimised)
#   2. instructions: callgrind over the report, named operators against direct calls
#   3. start-up under Wine: QuorbixTest.exe against the minimal dialog program
#   4. size: both executables, stripped the same way
# Figures go to build/measure/ as well.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
out=build/measure
runs=${QUORBIX_STARTUP_RUNS:-10}

"$root/scripts/setup.sh"
mkdir -p "$out"
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
cmake --preset windows >/dev/null
cmake --build --preset windows --target QuorbixTest minimal-dialog startup-probe >/dev/null

echo "== 1. per evaluation (median of 10 repetitions, interleaved at random)"
build/bench/bench/operator_cost_benchmark --benchmark_repetitions=10 --benchmark_min_time=0.05 \
  --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_out="$out/operators.json" --benchmark_out_format=json |
  grep -E '_median|^Run on|CPU'

echo "== 2. instructions to build the report"
for mode in named direct; do
  function=$([ "$mode" = named ] && echo 'BuildNamed(CString&)' || echo 'BuildDirect(CString&)')
  # Bound at start, so that lazy symbol lookup is not counted.
  LD_BIND_NOW=1 valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.$mode" --collect-atstart=no \
    "--toggle-collect=$function" build/bench/bench/report_instructions "$mode" 2>&1 |
    sed -n "s/.*Collected : \([0-9]*\)/$mode \1/p"
done | tee "$out/instructions.txt"
awk '{count[$1] = $2} END {printf "ratio named/direct: %.3f\n", count["named"] / count["direct"]}' "$out/instructions.txt"

echo "== 3. start-up under Wine, $runs rounds, alternating (ms to a visible dialog with text)"
program=build/windows/app/QuorbixTest.exe
minimal=build/windows/bench/minimal-dialog/minimal-dialog.exe
# The probe runs in a Wine virtual desktop of its own (scripts/setup.sh).
xvfb-run -a -s "-screen 0 1280x1024x24" "$root/scripts/wine-run.sh" \
  build/windows/bench/startup-probe/startup-probe.exe "Z:$root/$program" "Z:$root/$minimal" --runs "$runs" |
  tr -d '\r' | tee "$out/startup.tsv"
for name in QuorbixTest minimal-dialog; do
  grep "/$name.exe" "$out/startup.tsv" | cut -f3 | sort -n |
    awk -v name="$name" '{ t[NR] = $1 } END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2;
      printf "%s: median %.1f ms, fastest %.1f ms, slowest %.1f ms over %d starts\n", name, m, t[1], t[NR], NR }'
done

echo "== 4. size, stripped"
for exe in "$program" "$minimal"; do
  i686-w64-mingw32-strip -o "$out/$(basename "$exe")" "$exe"
  printf '%s\t%d bytes\n' "$(basename "$exe")" "$(stat -c %s "$out/$(basename "$exe")")"
done | tee "$out/size.txt"
