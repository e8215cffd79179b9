#!/usr/bin/env bash
# What a named operator costs the compiler: the instructions (callgrind) that
# g++ and clang++ spend on a source with 100 uses of a generic operator,
# against 100 uses of the same operator declared per type and 100 direct
# calls of its body, for the front end alone (-fsyntax-only) and for -O2.
# Prints one line per compiler, kind and level: "compiler kind level instructions".
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:-$root/build/compile-cost}
mkdir -p "$work/quorbix/operators"
cp "$root"/include/quorbix/operators/NamedOperator.h "$root"/include/quorbix/operators/NamedOperatorMisuse.h "$work/quorbix/operators/"

write_source() { # kind
    local kind=$1 i
    {
        echo '#include <quorbix/operators/NamedOperator.h>'
        echo '#include <vector>'
        echo 'namespace coll {'
        echo 'template <class Range, class T>'
        echo 'auto _op_contains(const Range& range, const T& value) -> decltype(*range.begin() == value)'
        echo '{ for (const auto& e : range) { if (e == value) { return true; } } return false; }'
        case $kind in
            generic) echo 'QUORBIX_DECLARE_BINARY(contains)'; echo 'QUORBIX_GENERIC_BY_REFERENCE(contains)' ;;
            declared) echo 'QUORBIX_DECLARE_BINARY(contains)'
                      echo 'QUORBIX_LEFT_BY_REFERENCE(contains, std::vector<int>)'
                      echo 'inline bool _op_contains(std::vector<int>& range, int value) { return _op_contains<std::vector<int>, int>(range, value); }'
                      echo 'QUORBIX_PAIR_BY_REFERENCE(bool, contains, std::vector<int>, int)' ;;
        esac
        echo '}'
        echo '#define CONTAINS < coll::CQuorbixToken__op_contains() >'
        for i in $(seq 100); do
            if [ "$kind" = direct ]; then
                echo "bool f$i(std::vector<int>& v, int x) { return coll::_op_contains(v, x + $i); }"
            else
                echo "bool f$i(std::vector<int>& v, int x) { return v CONTAINS x + $i; }"
            fi
        done
    } >"$work/$kind.cpp"
}

instructions() { # compiler flags... source
    local log=$work/callgrind.log
    valgrind --tool=callgrind --trace-children=yes --callgrind-out-file=/dev/null --log-file="$log.%p" \
        "$@" >/dev/null 2>&1
    cat "$log".* | sed -n 's/.*Collected : \([0-9]*\).*/\1/p' | awk '{ total += $1 } END { printf "%.0f\n", total }'
    rm -f "$log".*
}

for kind in direct declared generic; do
    write_source $kind
done
for compiler in g++ clang++; do
    for kind in direct declared generic; do
        echo "$compiler $kind front-end $(instructions $compiler -std=c++17 -I"$work" -fsyntax-only "$work/$kind.cpp")"
        echo "$compiler $kind -O2 $(instructions $compiler -std=c++17 -I"$work" -O2 -c -o "$work/$kind.o" "$work/$kind.cpp")"
    done
done
