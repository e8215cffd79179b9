#!/usr/bin/env bash
# Static analysis of the project's own sources: clang-tidy (.clang-tidy) and
# cppcheck (cppcheck-suppressions.txt), over the files that the native build
# compiles and the fuzz targets, each with the compile_commands.json that its
# build exports: the native sources as the clang build compiles them, the
# fuzz targets as the fuzz build does. Exits non-zero on any finding.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

for preset in native-clang fuzz; do
  if [ ! -f "build/$preset/compile_commands.json" ]; then
    cmake --preset "$preset" >/dev/null || exit 1
  fi
done

# Which files of each database are analysed (Python regular expressions, as
# run-clang-tidy takes them): the native build's but the benchmarks, whose
# registry owns what they register, which the analyzer cannot see; the fuzz
# build's fuzz targets.
native_files='^(?!.*/bench/)'
fuzz_files='/fuzz/[^/]*$'
jobs=${QUORBIX_JOBS:-$(nproc)}
failed=0

# run_clang_tidy LABEL DATABASE_FOLDER FILES [OPTION...]: clang-tidy through
# run-clang-tidy, on the files of the database that match FILES, in
# parallel; each file's findings come out together.
run_clang_tidy() {
  local label=$1 database=$2 filter=$3
  shift 3
  echo "$label: $(/usr/bin/python3 -c 'import json, re, sys
print(sum(1 for entry in json.load(open(sys.argv[1])) if re.search(sys.argv[2], entry["file"])))' \
    "$database/compile_commands.json" "$filter") files"
  run-clang-tidy -p "$database" -quiet -j "$jobs" "$@" "$filter" 2>&1 |
    sed -e 's/\x1b\[[0-9;]*m//g' -e "s|$root/||g" |
    grep -v -e 'warnings\? generated\.$' -e '^clang-tidy' -e '^Running clang-tidy' -e '^Applying fixes' -e '^$'
  if [ "${PIPESTATUS[0]}" -eq 0 ]; then
    echo "$label: clean"
  else
    echo "$label: findings"
    failed=1
  fi
}

run_clang_tidy clang-tidy build/native-clang "$native_files"
run_clang_tidy "clang-tidy (fuzz)" build/fuzz "$fuzz_files"

# run_cppcheck LABEL DATABASE_FOLDER [OPTION...]
run_cppcheck() {
  local label=$1 database=$2
  shift 2
  echo "$label: $database/compile_commands.json"
  if ! cppcheck --project="$database/compile_commands.json" --quiet -j "$jobs" \
    --enable=warning,style,performance,portability,information --library=googletest \
    --suppressions-list=cppcheck-suppressions.txt \
    --inline-suppr --error-exitcode=1 \
    --template='{file}:{line}: {severity}: {message} [{id}]' "$@"; then
    echo "$label: findings"
    failed=1
  else
    echo "$label: clean"
  fi
}

run_cppcheck cppcheck build/native-clang "-i$root/bench"
# Over the fuzz targets alone, the suppressions of the rest of the tree find
# nothing to suppress.
run_cppcheck "cppcheck (fuzz)" build/fuzz "--file-filter=fuzz/*" --suppress=unmatchedSuppression

# The Windows-only sources, which no native build compiles: clang-tidy as a
# 32-bit Windows compiler over mingw's headers, and cppcheck as a Windows
# platform. Win32 passes pointers in integers, so that check is off here.
windows_sources=(platform/String.cpp platform/TerminateHandler.cpp framework/*.cpp app/*.cpp tools/windows-driver/*.cpp tools/quorbix-show/*.cpp
  bench/startup-probe/*.cpp bench/minimal-dialog/*.cpp tests/windows/*.cpp)
# mingw's own header folders (C++ library, compiler, C runtime), as the
# toolchain file's cross compiler searches them.
mingw_compiler=i686-w64-mingw32-g++-posix
mapfile -t mingw_includes < <("$mingw_compiler" -x c++ -E -v /dev/null 2>&1 >/dev/null |
  sed -n '/^#include <...> search starts here:/,/^End of search list/s/^ //p')
if [ ${#mingw_includes[@]} -eq 0 ]; then
  echo "clang-tidy (Windows): $mingw_compiler names no header folders"
  exit 1
fi
windows_flags=(--target=i686-w64-mingw32 -std=c++20 -DUNICODE -D_UNICODE -nostdinc -nostdinc++)
for folder in "${mingw_includes[@]}" /usr/src/googletest/googletest/include; do
  windows_flags+=(-isystem "$folder")
done
windows_includes=(-I.)

mkdir -p build/analysis-windows
/usr/bin/python3 - "$root" "${windows_sources[@]}" -- "${windows_flags[@]}" "${windows_includes[@]}" \
  >build/analysis-windows/compile_commands.json <<'EOF'
import json, sys
root = sys.argv[1]
split = sys.argv.index("--")
sources, flags = sys.argv[2:split], sys.argv[split + 1:]
json.dump([{"directory": root, "file": f"{root}/{source}", "arguments": ["clang++", *flags, "-c", source]}
           for source in sources], sys.stdout, indent=1)
EOF
run_clang_tidy "clang-tidy (Windows)" build/analysis-windows . -checks=-performance-no-int-to-ptr

echo "cppcheck (Windows): ${#windows_sources[@]} files"
if ! cppcheck --quiet -j "$jobs" --platform=win32W --library=windows --library=googletest \
  -D_WIN32 -DUNICODE -D_UNICODE "${windows_includes[@]}" \
  --enable=warning,style,performance,portability --suppressions-list=cppcheck-suppressions.txt \
  --inline-suppr --error-exitcode=1 \
  --template='{file}:{line}: {severity}: {message} [{id}]' "${windows_sources[@]}"; then
  echo "cppcheck (Windows): findings"
  failed=1
else
  echo "cppcheck (Windows): clean"
fi

exit $failed
