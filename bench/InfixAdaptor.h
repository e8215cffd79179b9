// A stateless infix adaptor, the design of the named operators' peers, written
// for the benchmarks to stand beside them: `left <op> right`, where op is a
// constant function object; `<` binds the left operand by reference in a
// small value, `>` calls the function. Nothing is on the heap.
#pragma once

namespace infix {

template <class F>
struct Operator {
    F function;
};

template <class L, class F>
struct Bound {
    const L& left;
    F function;
};

template <class L, class F>
constexpr Bound<L, F> operator<(const L& left, Operator<F> op)
{
    return {left, op.function};
}

template <class L, class F, class R>
constexpr auto operator>(Bound<L, F> bound, const R& right) -> decltype(bound.function(bound.left, right))
{
    return bound.function(bound.left, right);
}

} // namespace infix
