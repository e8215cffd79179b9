#!/usr/bin/env bash
# What a named operator costs the compiler: the instructions (callgrind) that
# g++ and clang++ spend on a source with 100 uses of a contains body, written
# five ways: direct calls of the body, the body as a named operator declared
# per type, as a generic named operator, through a stateless infix adaptor
# (the zero-heap design of the peers, written here), and through Boost.HOF's
# `infix` (when its header is installed); for the front end alone
# (-fsyntax-only), -O2 and -O3. Prints one line per compiler, kind and level:
#   "compiler kind level instructions text-bytes"
# with the bytes of the object's code (0 for the front end).
#   compile_cost.sh [WORK [INCLUDE]]   INCLUDE: where <quorbix/operators/...> is
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:-$root/build/compile-cost}
include=${2:-$root/include}
jobs=${QUORBIX_JOBS:-2}
mkdir -p "$work/quorbix/operators"
cp "$include"/quorbix/operators/NamedOperator.h "$include"/quorbix/operators/NamedOperatorMisuse.h \
    "$work/quorbix/operators/"
cp "$root/bench/InfixAdaptor.h" "$work/"

kinds=(direct declared generic adaptor)
if echo '#include <boost/hof/infix.hpp>' | g++ -std=c++17 -fsyntax-only -x c++ - 2>/dev/null; then
    kinds+=(hof)
fi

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
        echo 'struct Contains {'
        echo '    template <class Range, class T>'
        echo '    auto operator()(const Range& range, const T& value) const -> decltype(_op_contains(range, value))'
        echo '    { return _op_contains(range, value); }'
        echo '};'
        echo '}'
        case $kind in
            declared | generic) echo '#define CONTAINS < coll::CQuorbixToken__op_contains() >' ;;
            adaptor)
                echo '#include "InfixAdaptor.h"'
                echo 'constexpr infix::Operator<coll::Contains> contains{};'
                echo '#define CONTAINS < contains >' ;;
            hof)
                echo '#include <boost/hof/function.hpp>'
                echo '#include <boost/hof/infix.hpp>'
                echo 'BOOST_HOF_STATIC_FUNCTION(contains) = boost::hof::infix(coll::Contains());'
                echo '#define CONTAINS < contains >' ;;
        esac
        for i in $(seq 100); do
            if [ "$kind" = direct ]; then
                echo "bool f$i(std::vector<int>& v, int x) { return coll::_op_contains(v, x + $i); }"
            else
                echo "bool f$i(std::vector<int>& v, int x) { return v CONTAINS x + $i; }"
            fi
        done
    } >"$work/$kind.cpp"
}

measure() { # compiler kind level -> one result line
    local compiler=$1 kind=$2 level=$3 name=$work/$1-$2-$3 mode
    if [ "$level" = front-end ]; then mode=(-fsyntax-only); else mode=("$level" -c -o "$name.o"); fi
    valgrind --tool=callgrind --trace-children=yes --callgrind-out-file=/dev/null --log-file="$name.log.%p" \
        "$compiler" -std=c++17 -I"$work" "${mode[@]}" "$work/$kind.cpp" >/dev/null 2>"$name.err" ||
        { cat "$name.err" >&2; echo "compile_cost.sh: $compiler $level failed on $kind.cpp" >&2; return 1; }
    local instructions bytes=0
    instructions=$(cat "$name".log.* | sed -n 's/.*Collected : \([0-9]*\).*/\1/p' |
        awk '{ total += $1 } END { printf "%.0f\n", total }')
    if [ "$level" != front-end ]; then bytes=$(size -A "$name.o" | awk '$1 ~ /^\.text/ { total += $2 } END { print total + 0 }'); fi
    rm -f "$name".log.* "$name.err"
    echo "$compiler $kind $level $instructions $bytes"
}
export -f measure
export work

for kind in "${kinds[@]}"; do
    write_source "$kind"
done
# Each compilation is measured on its own; they run side by side, and the
# lines come out in a fixed order.
for compiler in g++ clang++; do
    for kind in "${kinds[@]}"; do
        for level in front-end -O2 -O3; do
            echo "$compiler $kind $level"
        done
    done
done | xargs -P "$jobs" -L 1 bash -c 'measure "$@" >"$work/$1-$2-$3.result"' _
for compiler in g++ clang++; do
    for kind in "${kinds[@]}"; do
        for level in front-end -O2 -O3; do
            cat "$work/$compiler-$kind-$level.result"
        done
    done
done
