#!/usr/bin/env bash
# Fails when clang-format would change a C++ source of the tree (.clang-format
# holds the layout): names each such file with the number of lines that
# differ. With --fix it formats them in place instead. The layout is
# clang-format 14's; another version may lay the same options out otherwise,
# so it takes clang-format-14 or a clang-format that is 14
# (QUORBIX_CLANG_FORMAT names another).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1

fix=false
case ${1:-} in
  --fix) fix=true ;;
  '') ;;
  *)
    echo "usage: $0 [--fix]" >&2
    exit 2
    ;;
esac

formatter=${QUORBIX_CLANG_FORMAT:-}
if [ -z "$formatter" ]; then
  for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q 'version 14\.'; then
      formatter=$candidate
      break
    fi
  done
fi
if [ -z "$formatter" ]; then
  echo "check-format: no clang-format 14 (clang-format-14, or clang-format of version 14); scripts/setup.sh installs it" >&2
  exit 1
fi

# The tracked sources and any new ones that git does not ignore; outside a git
# checkout, every source but the build folder's.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | sort -u)
else
  mapfile -t files < <(find . -path ./build -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||' | sort)
fi

if $fix; then
  "$formatter" -i "${files[@]}" || exit 1
  echo "check-format: formatted ${#files[@]} files"
  exit 0
fi

formatted=$(mktemp)
trap 'rm -f "$formatted"' EXIT
unformatted=0
changed_lines=0
for file in "${files[@]}"; do
  if ! "$formatter" "$file" >"$formatted"; then
    echo "check-format: $formatter failed on $file" >&2
    exit 1
  fi
  # Any difference fails, lines only added too; the count is of diff's lines
  # on either side.
  if ! cmp -s "$file" "$formatted"; then
    lines=$(diff "$file" "$formatted" | grep -c '^[<>]')
    echo "$file: $lines line$([ "$lines" -eq 1 ] || echo s) differ$([ "$lines" -eq 1 ] && echo s)"
    unformatted=$((unformatted + 1))
    changed_lines=$((changed_lines + lines))
  fi
done

if [ "$unformatted" -gt 0 ]; then
  echo "check-format: $unformatted of ${#files[@]} files unformatted ($changed_lines lines); scripts/check-format.sh --fix formats them"
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
