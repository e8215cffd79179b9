#!/usr/bin/env bash
# Sets up what is missing, builds the Windows program and runs it under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

"$root/scripts/setup.sh"
cmake --preset windows >/dev/null
cmake --build --preset windows --target quorbix-report >/dev/null
"$root/scripts/wine-run.sh" build/windows/tools/quorbix-report/quorbix-report.exe
