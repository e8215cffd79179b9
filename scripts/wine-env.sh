# The project's Wine prefixes and the environment that Wine runs in, in one
# place for the scripts that source this file. Two prefixes, where the
# Windows tests run:
#   win32  build/wineprefix    32-bit, as Wine makes it (it reports Windows 7)
#   win64  build/wineprefix64  64-bit, reporting Windows 10: the 32-bit
#                              programs run under WoW64, as on the 64-bit
#                              Windows 10 and 11 that most users have
# quorbix_wine_environment [win32|win64] exports WINEPREFIX, WINEARCH,
# WINEDEBUG and WINEDLLOVERRIDES for one of them (by default the one that
# QUORBIX_WINE names, else win32).
quorbix_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
quorbix_wine_prefixes=(win32 win64)

quorbix_wine_environment() {
  local name=${1:-${QUORBIX_WINE:-win32}}
  case $name in
    win32) export WINEPREFIX=${QUORBIX_WINEPREFIX:-$quorbix_root/build/wineprefix} ;;
    win64) export WINEPREFIX=${QUORBIX_WINEPREFIX64:-$quorbix_root/build/wineprefix64} ;;
    *)
      echo "no Wine prefix '$name' (there are: ${quorbix_wine_prefixes[*]})" >&2
      return 125
      ;;
  esac
  export WINEARCH=$name
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
}
