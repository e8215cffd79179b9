// Generic operators of a user's own: one declaration each, for every operand
// type that the bodies declared before it take, overloads, templates and
// constrained templates alike. Included by two translation units.
#pragma once

#include <quorbix/operators/NamedOperator.h>

#include <iterator>
#include <string>
#include <type_traits>

namespace coll {
template <class Iterator, class T>
constexpr bool Find(Iterator first, Iterator last, const T& value)
{
    return first != last && (*first == value || Find(std::next(first), last, value));
}

// Every range whose elements compare with the sought value.
template <class Range, class T>
constexpr auto _op_contains(const Range& range, const T& value) -> decltype(*std::begin(range) == value)
{
    return Find(std::begin(range), std::end(range), value);
}

// Text within text, which the range body does not take.
inline bool _op_contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// An interval holds the integers between its bounds.
struct Interval {
    int low;
    int high;
};

#if defined(__cpp_concepts) && __cpp_concepts >= 201907L
template <class T>
    requires std::is_integral_v<T>
constexpr bool _op_contains(const Interval& interval, T value)
{
    return interval.low <= value && value <= interval.high;
}
#else
template <class T, typename std::enable_if<std::is_integral<T>::value, int>::type = 0>
constexpr bool _op_contains(const Interval& interval, T value)
{
    return interval.low <= value && value <= interval.high;
}
#endif

QUORBIX_DECLARE_BINARY(contains)
QUORBIX_GENERIC_BY_REFERENCE(contains)
} // namespace coll
#define CONTAINS < coll::CQuorbixToken__op_contains() >

namespace arith {
template <class T>
constexpr T As(T value)
{
    return value;
}

// The larger of two arithmetic values, in their common type.
template <class L, class R,
          class = typename std::enable_if<std::is_arithmetic<L>::value && std::is_arithmetic<R>::value>::type>
constexpr typename std::common_type<L, R>::type _op_max_of(L left, R right)
{
    return As<typename std::common_type<L, R>::type>(left) < As<typename std::common_type<L, R>::type>(right)
               ? As<typename std::common_type<L, R>::type>(right)
               : As<typename std::common_type<L, R>::type>(left);
}

QUORBIX_DECLARE_BINARY(max_of)
QUORBIX_GENERIC_BY_VALUE(max_of)

template <class T>
constexpr auto _op_twice(const T& value) -> decltype(value + value)
{
    return value + value;
}

QUORBIX_DECLARE_UNARY_POSTFIX(twice)
QUORBIX_GENERIC_UNARY_POSTFIX(twice)
} // namespace arith
namespace names {
// A body that returns a reference to its left parameter, which is the value
// in the carrier: the operator yields a copy, which outlives the carrier.
inline const std::string& _op_or_default(const std::string& name, const std::string& fallback)
{
    return name.empty() ? fallback : name;
}

QUORBIX_DECLARE_BINARY(or_default)
QUORBIX_GENERIC_BY_VALUE(or_default)
} // namespace names
#define OR_DEFAULT < names::CQuorbixToken__op_or_default() >

#define MAX_OF < arith::CQuorbixToken__op_max_of() >
#define TWICE < arith::CQuorbixUnaryPostHelper__op_twice()

// The other translation unit's use of the same operators.
bool ContainsInOtherUnit(const std::string& text, const char* part);
