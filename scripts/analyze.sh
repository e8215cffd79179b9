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

echo "clang-tidy: ${#files[@]} files"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# Each file's findings go to a log of its own, so that parallel runs do not
# interleave; a file whose run fails leaves a marker.
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} sh -c '
  log="$1/$(echo "$2" | tr / _).log"
  clang-tidy -p build/analysis --quiet "$2" >"$log" 2>&1 || touch "$log.failed"' sh "$logs" {}
for log in "$logs"/*.log; do
  grep -v 'warnings\? generated\.$' "$log" | sed "s|$root/||g"
done
if compgen -G "$logs/*.failed" >/dev/null; then
  echo "clang-tidy: findings in $(find "$logs" -name '*.failed' | wc -l) files"
  failed=1
else
  echo "clang-tidy: clean"
fi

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

exit $failed
