#!/usr/bin/env bash
# Sets up what is missing, builds Quorbix Test and runs it under Wine: on the
# display when there is one; otherwise in Xvfb, where it saves a picture of the
# dialog (build/windows/QuorbixTest.png), prints the report as the dialog
# shows it and closes the dialog with OK.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

"$root/scripts/setup.sh"
cmake --preset windows >/dev/null
cmake --build --preset windows --target QuorbixTest quorbix-show >/dev/null
program=$root/build/windows/app/QuorbixTest.exe

if [ -n "${DISPLAY:-}" ]; then
  exec "$root/scripts/wine-run.sh" "$program"
fi

picture=$root/build/windows/QuorbixTest.png
bitmap=$root/build/windows/QuorbixTest.bmp
rm -f "$bitmap" "$picture"
status=0
xvfb-run -a -s "-screen 0 1024x768x24" \
  "$root/scripts/wine-run.sh" build/windows/tools/quorbix-show/quorbix-show.exe "$program" "$bitmap" || status=$?
if [ -f "$bitmap" ]; then
  convert "$bitmap" "$picture" && rm -f "$bitmap"
  echo "picture of the dialog: $picture" >&2
fi
exit "$status"
