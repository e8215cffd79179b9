#!/usr/bin/env bash
# Runs a Windows executable under Wine in one of the project's own prefixes
# (QUORBIX_WINE: win32, the default, or win64; see wine-env.sh); the exit
# code is the program's.
set -euo pipefail
# shellcheck source=wine-env.sh
source "$(dirname "$0")/wine-env.sh"
quorbix_wine_environment
if [ ! -f "$WINEPREFIX/.quorbix-ready" ]; then
  echo "wine-run: no Wine prefix at $WINEPREFIX; run scripts/setup.sh first" >&2
  exit 125
fi
exec wine "$@"
