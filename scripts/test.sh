#!/usr/bin/env bash
# Sets up what is missing, then builds and runs every test: native, native
# under the sanitizers, and the Windows build under Wine (in Xvfb). Exits
# non-zero when anything fails.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

"$root/scripts/setup.sh" || exit 1

failed=()
for preset in native native-sanitize windows; do
  echo "== $preset"
  if ! { cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset"; }; then
    failed+=("$preset (build)")
    continue
  fi
  if [ "$preset" = windows ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$preset" || failed+=("$preset")
  else
    ctest --preset "$preset" || failed+=("$preset")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "all test presets passed"
