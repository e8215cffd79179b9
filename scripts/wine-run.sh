#!/usr/bin/env bash
# Runs a Windows executable under Wine in the project's own prefix; the exit
# code is the program's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${QUORBIX_WINEPREFIX:-$root/build/wineprefix}
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if [ ! -f "$WINEPREFIX/.quorbix-ready" ]; then
  echo "wine-run: no Wine prefix at $WINEPREFIX; run scripts/setup.sh first" >&2
  exit 125
fi
exec wine "$@"
