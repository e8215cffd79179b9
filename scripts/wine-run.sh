#!/usr/bin/env bash
# Runs a Windows executable under Wine in one of the project's own prefixes
# (QUORBIX_WINE: win32, the default, or win64; see wine-env.sh); the exit
# code is the program's. With --wait first, it returns only once every Wine
# process of the prefix has ended, so that none outlives a display that is
# about to close (and says so).
set -euo pipefail
# shellcheck source=wine-env.sh
source "$(dirname "$0")/wine-env.sh"
quorbix_wine_environment
if [ ! -f "$WINEPREFIX/.quorbix-ready" ]; then
  echo "wine-run: no Wine prefix at $WINEPREFIX; run scripts/setup.sh first" >&2
  exit 125
fi
if [ "${1:-}" = --wait ]; then
  shift
  status=0
  wine "$@" || status=$?
  wineserver -w
  exit "$status"
fi
exec wine "$@"
