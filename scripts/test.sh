#!/usr/bin/env bash
# Sets up what is missing, then runs each workflow preset (configure, build,
# test): native with g++ and with clang (each test program also under
# valgrind), native under the sanitizers with g++ and with clang, the fuzz
# targets (bounded runs), the Windows build by g++ and by clang under Wine (in
# Xvfb), each in both Wine prefixes; then the static analysis. The clang
# build compares its program with the g++ build's, so it comes after it.
# Exits non-zero when anything fails.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

"$root/scripts/setup.sh" || exit 1

failed=()
for preset in native native-clang native-sanitize native-sanitize-clang fuzz windows windows-clang; do
  echo "== $preset"
  started=$SECONDS
  if [[ $preset == windows* ]]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" cmake --workflow --preset "$preset" || failed+=("$preset")
  else
    cmake --workflow --preset "$preset" || failed+=("$preset")
  fi
  echo "== $preset: $((SECONDS - started)) s"
done

echo "== static analysis"
started=$SECONDS
timeout 900 "$root/scripts/analyze.sh" || failed+=("static analysis")
echo "== static analysis: $((SECONDS - started)) s"

if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "all test presets and the static analysis passed"
