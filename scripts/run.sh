#!/usr/bin/env bash
# Sets up what is missing, builds Quorbix Test and runs it under Wine: on the
# display when there is one; otherwise in Xvfb, where it saves a picture of the
# dialog (build/windows/QuorbixTest.png), prints the report as the dialog
# shows it and closes the dialog with OK.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

"$root/scripts/setup.sh"
# The build speaks only when it fails.
log=$root/build/run-build.log
if ! { cmake --preset windows && cmake --build --preset windows --target QuorbixTest quorbix-show; } >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
program=$root/build/windows/app/QuorbixTest.exe

if [ -n "${DISPLAY:-}" ]; then
  exec "$root/scripts/wine-run.sh" "$program"
fi

picture=$root/build/windows/QuorbixTest.png
bitmap=$root/build/windows/QuorbixTest.bmp
rm -f "$bitmap" "$picture"
status=0
xvfb-run -a -s "-screen 0 1024x768x24" \
  "$root/scripts/wine-run.sh" --wait build/windows/tools/quorbix-show/quorbix-show.exe "$program" "$bitmap" || status=$?
if [ -f "$bitmap" ]; then
  convert "$bitmap" "$picture" && rm -f "$bitmap"
  echo "picture of the dialog: $picture" >&2
fi
exit "$status"
