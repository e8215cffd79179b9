#!/usr/bin/env bash
# Installs what building and testing need on Debian or Ubuntu, and creates the
# project's own Wine prefixes (scripts/wine-env.sh). Does nothing that is
# already done.
set -euo pipefail

# shellcheck source=wine-env.sh
source "$(dirname "$0")/wine-env.sh"

packages=(
  cmake g++ clang libclang-rt-14-dev libgtest-dev googletest libbenchmark-dev
  valgrind clang-tidy clang-format cppcheck jq pkg-config make libboost-dev
  g++-mingw-w64-i686-win32 binutils-mingw-w64-i686 mingw-w64-i686-dev
  wine wine32:i386 wine64 fonts-wine xvfb xauth x11-apps imagemagick python3-pefile
)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

missing_packages() {
  local package
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      echo "$package"
  done
}

install_packages() {
  local missing
  missing=$(missing_packages)
  [ -z "$missing" ] && return
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
  fi
  as_root apt-get update -q
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -q --no-install-recommends $missing
}

# The 64-bit prefix reports Windows 10, as winecfg's version setting does.
create_wine_prefix() {
  [ -f "$WINEPREFIX/.quorbix-ready" ] && return
  mkdir -p "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1
  # A crash must end the program, not wait for a click on a dialog nobody sees.
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  if [ "$WINEARCH" = win64 ]; then
    wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
  fi
  wineserver -w
  touch "$WINEPREFIX/.quorbix-ready"
}

# The test drivers and the screenshot tool run in Wine virtual desktops of
# their own (the programs that they start join them): a virtual desktop draws
# window frames and captions, and without a window manager it spares the two
# seconds that Wine waits whenever a window is hidden. Wine finds its own
# fonts (dialog text, the caption buttons' glyphs) only in the prefix.
configure_desktops() {
  local marker=$WINEPREFIX/.quorbix-desktops program
  local programs="app_window_test app_dialog_test quorbix-show startup-probe"
  [ "$(cat "$marker" 2>/dev/null)" = "$programs" ] && return
  cp /usr/share/wine/fonts/{marlett,tahoma,tahomabd}.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  for program in $programs; do
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v "$program" /d 1024x768 /f >/dev/null 2>&1
    wine reg add "HKCU\\Software\\Wine\\AppDefaults\\$program.exe\\Explorer" /v Desktop /d "$program" /f >/dev/null 2>&1
  done
  wineserver -w
  echo "$programs" >"$marker"
}

install_packages
for wine_prefix in "${quorbix_wine_prefixes[@]}"; do
  quorbix_wine_environment "$wine_prefix"
  create_wine_prefix
  configure_desktops
done
