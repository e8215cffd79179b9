#!/usr/bin/env bash
# Reruns the figures of docs/performance.md on this machine and prints them:
#   operators     per evaluation: the operator benchmarks, built by g++ and
#                 by clang++, at -O3 with link-time optimisation (the bench
#                 preset) and at plain -O2
#   instructions  callgrind over the report: named operators, direct calls,
#                 and the floor (direct calls plus one carrier-sized
#                 new/delete each)
#   startup       start-up under Wine: QuorbixTest.exe against the minimal
#                 dialog program, in pairs, each round starting the other first
#   size          QuorbixTest.exe with the size options turned on one at a
#                 time, what remains of it by library, and the minimal dialog
#                 program
#   compile       what 100 uses of a declared and of a generic operator cost
#                 the compilers, and the code they make, against 100 direct
#                 calls and 100 uses of a stateless infix adaptor
# All of them, or those named as arguments (./scripts/measure.sh size). The
# raw figures go to build/measure/; scripts/performance.py puts those of the
# sections run into docs/performance-results.txt, keeping the others' as they
# were, and writes the tables of docs/performance.md from that file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
out=build/measure
runs=${QUORBIX_STARTUP_RUNS:-60}
program=build/windows/app/QuorbixTest.exe
minimal=build/windows/bench/minimal-dialog/minimal-dialog.exe
all=(operators instructions startup size compile)
chosen=("$@")
if [ ${#chosen[@]} -eq 0 ]; then chosen=("${all[@]}"); fi
for section in "${chosen[@]}"; do
  if [[ " ${all[*]} " != *" $section "* ]]; then
    echo "usage: measure.sh [${all[*]}]..." >&2
    exit 2
  fi
done
wanted() { [[ " ${chosen[*]} " == *" $1 "* ]]; }

"$root/scripts/setup.sh"
mkdir -p "$out"
jobs=${QUORBIX_JOBS:-2} # the machines are shared
if wanted operators || wanted instructions; then
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j "$jobs" >/dev/null
fi
# The operator benchmarks' builds: compiler, level, folder. The bench preset
# is g++ at -O3 with link-time optimisation; the others are that preset with
# clang++, or at a user's plain -O2 Release.
builds=("g++ O3-lto build/bench" "clang++ O3-lto build/bench-clang" "g++ O2 build/bench-O2" "clang++ O2 build/bench-clang-O2")
if wanted operators; then
  for entry in "${builds[@]:1}"; do
    read -r compiler level build <<<"$entry"
    settings=(-DCMAKE_CXX_COMPILER="$compiler")
    if [ "$level" = O2 ]; then
      settings+=("-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=OFF)
    fi
    cmake --preset bench -B "$build" "${settings[@]}" >/dev/null
    cmake --build "$build" -j "$jobs" --target operator_cost_benchmark >/dev/null
  done
fi
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs" --target QuorbixTest minimal-dialog startup-probe >/dev/null

{
  echo "date $(date -u +%F)"
  echo "cpu $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), $(nproc) virtual CPUs visible"
  windows_compiler=$(sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' build/windows/CMakeFiles/*/CMakeCXXCompiler.cmake | head -n 1)
  for tool in g++ clang++ "$windows_compiler" wine valgrind; do
    echo "tool ${tool##*/} $("$tool" --version 2>&1 | head -n 1)"
  done
} >"$out/tools.txt"

if wanted operators; then
  # The fastest of each measurement's repetitions: on a shared machine other
  # work only ever adds time.
  echo "== 1. per evaluation (10 repetitions, interleaved at random; the file keeps each), three runs"
  for entry in "${builds[@]}"; do
    read -r compiler level build <<<"$entry"
    for run in 1 2 3; do
      echo "-- $compiler $level, run $run"
      "$build/bench/operator_cost_benchmark" --benchmark_repetitions=10 --benchmark_min_time=0.05 \
        --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true \
        --benchmark_out="$out/operators-$compiler-$level-$run.json" --benchmark_out_format=json |
        grep -E '_median|^Run on|CPU'
    done
  done
fi

if wanted instructions; then
  echo "== 2. instructions to build the report"
  for mode in named direct floor; do
    function="Build${mode^}(CString&)"
    # Bound at start, so that lazy symbol lookup is not counted.
    LD_BIND_NOW=1 valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.$mode" --collect-atstart=no \
      "--toggle-collect=$function" build/bench/bench/report_instructions "$mode" 2>&1 |
      sed -n "s/.*Collected : \([0-9]*\)/$mode \1/p"
  done | tee "$out/instructions.txt"
  awk '{count[$1] = $2} END {printf "ratio named/direct: %.3f, named/floor: %.3f\n",
    count["named"] / count["direct"], count["named"] / count["floor"]}' "$out/instructions.txt"
fi

if wanted startup; then
  echo "== 3. start-up under Wine, $runs rounds, each starting the other program first (ms to a visible dialog with text)"
  # The probe runs in a Wine virtual desktop of its own (scripts/setup.sh).
  xvfb-run -a -s "-screen 0 1280x1024x24" "$root/scripts/wine-run.sh" \
    build/windows/bench/startup-probe/startup-probe.exe "Z:$root/$program" "Z:$root/$minimal" --runs "$runs" |
    tr -d '\r' | tee "$out/startup.tsv"
  for name in QuorbixTest minimal-dialog; do
    grep "/$name.exe" "$out/startup.tsv" | cut -f3 | sort -n |
      awk -v name="$name" '{ t[NR] = $1 } END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2;
        printf "%s: median %.1f ms, fastest %.1f ms, slowest %.1f ms over %d starts\n", name, m, t[1], t[NR], NR }'
  done
fi

if wanted size; then
  echo "== 4. size, stripped: the size options of the Windows build turned on one at a time"
  stripped_size() { # executable -> bytes, stripped as the figures are
    i686-w64-mingw32-strip -o "$out/stripped.exe" "$1"
    stat -c %s "$out/stripped.exe"
  }
  sections() { # executable -> the sizes of its sections, stripped
    i686-w64-mingw32-strip -o "$out/stripped.exe" "$1"
    i686-w64-mingw32-objdump -h "$out/stripped.exe" | while read -r _ name size _; do
      if [[ $name == .* ]]; then printf '%s %d  ' "$name" "$((16#$size))"; fi
    done
  }
  options=(QUORBIX_WINDOWS_OPTIMISE_SIZE QUORBIX_WINDOWS_OWN_TERMINATE_HANDLER
    QUORBIX_WINDOWS_LINK_TIME_OPTIMISATION)
  rows=('none of the options'
    '+ `-Os`, and unused sections dropped (`-ffunction-sections -fdata-sections -Wl,--gc-sections`)'
    "+ a terminate handler of the program's own (\`QUORBIX_WINDOWS_OWN_TERMINATE_HANDLER\`)"
    "+ link-time optimisation (\`QUORBIX_WINDOWS_LINK_TIME_OPTIMISATION\`)")
  last=${#options[@]}
  previous=
  for row in $(seq 0 "$last"); do
    settings=()
    for index in "${!options[@]}"; do
      settings+=("-D${options[$index]}=$([ "$index" -lt "$row" ] && echo ON || echo OFF)")
    done
    # The last row, all options on, is the program as built; it also leaves a link map.
    build=build/size/$row
    cmake --preset windows -B "$build" -DBUILD_TESTING=OFF "${settings[@]}" \
      "-DCMAKE_EXE_LINKER_FLAGS=-static -Wl,-Map=QuorbixTest.map" >/dev/null
    cmake --build "$build" -j "$jobs" --target QuorbixTest >/dev/null
    bytes=$(stripped_size "$build/app/QuorbixTest.exe")
    printf '%s\t%d bytes%s\n' "${rows[$row]}" "$bytes" "${previous:+ ($((bytes - previous)))}"
    previous=$bytes
  done | tee "$out/size.txt"
  echo "-- QuorbixTest.exe by section: $(sections "build/size/$last/app/QuorbixTest.exe" | tee "$out/sections.txt")"
  echo "-- what remains, by library (bytes of loaded sections, largest members):"
  "$root/scripts/size-by-library.py" "build/size/$last/app/QuorbixTest.map" | tee "$out/size-by-library.tsv"
  printf 'minimal-dialog.exe\t%d bytes; %s\n' "$(stripped_size "$minimal")" "$(sections "$minimal")" |
    tee -a "$out/size.txt"
fi

if wanted compile; then
  echo "== 5. compile cost: instructions of g++ and clang++ (callgrind) for 100 uses, and the code's bytes"
  QUORBIX_JOBS=$jobs "$root/bench/compile-cost/compile_cost.sh" "$out/compile-cost" | tee "$out/compile.txt"
fi

/usr/bin/python3 "$root/scripts/performance.py" gather "$out" "${chosen[@]}"
/usr/bin/python3 "$root/scripts/performance.py" write
echo "== written: docs/performance-results.txt and the tables of docs/performance.md"
