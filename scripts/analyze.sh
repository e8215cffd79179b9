#!/usr/bin/env bash
# Static analysis of the project's own sources: clang-tidy (.clang-tidy) and
# cppcheck (cppcheck-suppressions.txt), over the files that the native build
# compiles and the fuzz targets, with the flags from their
# compile_commands.json. Exits non-zero on any finding.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

for preset in native fuzz; do
  if [ ! -f "build/$preset/compile_commands.json" ]; then
    cmake --preset "$preset" >/dev/null || exit 1
  fi
done

# One database: every file of the native build but the benchmarks (whose
# registry owns what they register, which the analyzer cannot see), and the
# fuzz targets as the fuzz build compiles them.
mkdir -p build/analysis
/usr/bin/python3 - build/native/compile_commands.json build/fuzz/compile_commands.json \
  >build/analysis/compile_commands.json <<'EOF'
import json, sys
native = [entry for entry in json.load(open(sys.argv[1])) if "/bench/" not in entry["file"]]
fuzz = [entry for entry in json.load(open(sys.argv[2])) if "/fuzz/" in entry["file"]]
json.dump(native + fuzz, sys.stdout, indent=1)
EOF
mapfile -t files < <(/usr/bin/python3 -c 'import json, sys
for entry in json.load(open(sys.argv[1])): print(entry["file"])' build/analysis/compile_commands.json)
jobs=$(nproc)
failed=0

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# run_clang_tidy LABEL FILE...: clang-tidy on each file in parallel, with the
# options in tidy_options before the file and the compiler flags in
# tidy_flags after it. Each file's findings go to a log of its own, so that
# parallel runs do not interleave; a file whose run fails leaves a marker.
run_clang_tidy() {
  local label=$1 folder log
  shift
  folder=$(mktemp -d -p "$logs")
  echo "$label: $# files"
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c '
    log="$1/$(echo "$2" | tr / _).log"
    shift 2
    clang-tidy "$@" >"$log" 2>&1 || touch "$log.failed"' \
    sh "$folder" {} "${tidy_options[@]}" {} "${tidy_flags[@]}"
  for log in "$folder"/*.log; do
    grep -v 'warnings\? generated\.$' "$log" | sed "s|$root/||g"
  done
  if compgen -G "$folder/*.failed" >/dev/null; then
    echo "$label: findings in $(find "$folder" -name '*.failed' | wc -l) files"
    failed=1
  else
    echo "$label: clean"
  fi
}

tidy_options=(-p build/analysis --quiet)
tidy_flags=()
run_clang_tidy clang-tidy "${files[@]}"

echo "cppcheck: ${#files[@]} files"
if ! cppcheck --project=build/analysis/compile_commands.json --quiet -j "$jobs" \
  --enable=warning,style,performance,portability,information --library=googletest \
  --suppressions-list=cppcheck-suppressions.txt --include=scripts/cppcheck-va-opt.h \
  --inline-suppr --error-exitcode=1 \
  --template='{file}:{line}: {severity}: {message} [{id}]'; then
  echo "cppcheck: findings"
  failed=1
else
  echo "cppcheck: clean"
fi

# The Windows-only sources, which no native build compiles: clang-tidy as a
# 32-bit Windows compiler over mingw's headers, and cppcheck as a Windows
# platform. Win32 passes pointers in integers, so that check is off here.
windows_sources=(platform/String.cpp platform/TerminateHandler.cpp framework/*.cpp app/*.cpp tools/windows-driver/*.cpp tools/quorbix-show/*.cpp
  bench/startup-probe/*.cpp bench/minimal-dialog/*.cpp tests/windows/*.cpp)
gcc_mingw=/usr/lib/gcc/i686-w64-mingw32/12-posix
windows_flags=(--target=i686-w64-mingw32 -std=c++20 -DUNICODE -D_UNICODE -nostdinc -nostdinc++
  -isystem "$gcc_mingw/include/c++" -isystem "$gcc_mingw/include/c++/i686-w64-mingw32"
  -isystem "$gcc_mingw/include/c++/backward" -isystem "$gcc_mingw/include" -isystem "$gcc_mingw/include-fixed"
  -isystem /usr/i686-w64-mingw32/include -isystem /usr/src/googletest/googletest/include)
windows_includes=(-I.)

tidy_options=(--quiet --checks=-performance-no-int-to-ptr)
tidy_flags=(-- "${windows_flags[@]}" "${windows_includes[@]}")
run_clang_tidy "clang-tidy (Windows)" "${windows_sources[@]}"

echo "cppcheck (Windows): ${#windows_sources[@]} files"
if ! cppcheck --quiet -j "$jobs" --platform=win32W --library=windows --library=googletest \
  -D_WIN32 -DUNICODE -D_UNICODE "${windows_includes[@]}" \
  --enable=warning,style,performance,portability --suppressions-list=cppcheck-suppressions.txt \
  --include=scripts/cppcheck-va-opt.h --inline-suppr --error-exitcode=1 \
  --template='{file}:{line}: {severity}: {message} [{id}]' "${windows_sources[@]}"; then
  echo "cppcheck (Windows): findings"
  failed=1
else
  echo "cppcheck (Windows): clean"
fi

exit $failed
