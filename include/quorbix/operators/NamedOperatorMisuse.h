// What the generated operators do with an expression that no declaration
// takes: it does not compile, with a first error line that names the
// operator and what was wrong, and it is invalid to every way of asking
// (`requires`, `decltype`, `sizeof`), so that generic code can test whether
// an operator applies. NamedOperator.h includes this header; nothing here runs.
#pragma once

#include <type_traits>
#include <utility>

// The macros expand in the user's code, so they silence, around their own
// expansion only, the warnings that the prescribed shapes draw: the generated
// names hold a double underscore, a probe or marker is declared once per left
// type, and in C++20 the pieces are constexpr, which clang's compatibility
// notes for older modes mention. Nothing of the user's own lines is silenced.
#if defined(__clang__)
#define QUORBIX_PRAGMA_(text) _Pragma(#text)
#if __has_warning("-Wreserved-identifier")
#define QUORBIX_IGNORE_RESERVED_ QUORBIX_PRAGMA_(clang diagnostic ignored "-Wreserved-identifier")
#else
#define QUORBIX_IGNORE_RESERVED_
#endif
#define QUORBIX_EXPANSION_BEGIN_                                                                            \
    QUORBIX_PRAGMA_(clang diagnostic push)                                                                  \
    QUORBIX_IGNORE_RESERVED_                                                                                \
    QUORBIX_PRAGMA_(clang diagnostic ignored "-Wweak-vtables")                                              \
    QUORBIX_PRAGMA_(clang diagnostic ignored "-Wredundant-decls")                                           \
    QUORBIX_PRAGMA_(clang diagnostic ignored "-Wpre-c++14-compat")                                          \
    QUORBIX_PRAGMA_(clang diagnostic ignored "-Wpre-c++17-compat")                                          \
    QUORBIX_PRAGMA_(clang diagnostic ignored "-Wpre-c++20-compat")
#define QUORBIX_EXPANSION_END_ QUORBIX_PRAGMA_(clang diagnostic pop)
#elif defined(__GNUC__)
#define QUORBIX_PRAGMA_(text) _Pragma(#text)
#define QUORBIX_EXPANSION_BEGIN_                                                                            \
    QUORBIX_PRAGMA_(GCC diagnostic push)                                                                    \
    QUORBIX_PRAGMA_(GCC diagnostic ignored "-Wredundant-decls")
#define QUORBIX_EXPANSION_END_ QUORBIX_PRAGMA_(GCC diagnostic pop)
#else
#define QUORBIX_EXPANSION_BEGIN_
#define QUORBIX_EXPANSION_END_
#endif

namespace quorbix { // NOLINT(modernize-concat-nested-namespaces): the header is C++11
namespace detail {

template <class...>
struct make_void {
    using type = void;
};

// Whether Probe<Args...> names a type: whether the probe's call is viable.
// Beside each generated operator< and operator> the macros declare a probe,
// never defined, with the same parameters; each generated class names its
// probe's call in a member alias, which this asks about. The operators
// themselves cannot be asked, since the rejecting overloads are operators too.
template <class Void, template <class...> class Probe, class... Args>
struct detected : std::false_type {};
template <template <class...> class Probe, class... Args>
struct detected<typename make_void<Probe<Args...>>::type, Probe, Args...> : std::true_type {};

// What a rejected expression yields, so that the rest of its statement adds
// no errors behind the one that counts: it converts to anything, and is taken
// as an operand of a comparison, which is what a postfix keyword's `<` or a
// chained keyword meets next. Nothing defines the conversion: nothing that
// holds one gets as far as linking.
class misuse {
public:
    template <class T>
    operator T() const; // NOLINT(google-explicit-constructor)

    template <class L>
    friend misuse operator<(L&&, const misuse&)
    {
        return misuse();
    }
    template <class U>
    friend misuse operator>(const misuse&, U&&)
    {
        return misuse();
    }
};

// A by-value left parameter whose type depends on an unused template
// parameter, so that the operator can be constexpr whether or not the left
// type is a literal type; it is not deduced, so the ordinary conversions hold.
template <class T, int>
struct same_type {
    using type = T;
};

// A null pointer to T, for the markers' calls.
template <class T>
constexpr T* null()
{
    return nullptr;
}

// A null pointer to Object whose type depends on Dependent, so that a call
// with it is looked up where a template is used, not where it is defined.
template <class Object, class Dependent>
constexpr Object* dependent_null()
{
    return nullptr;
}

// The message of a rejected use: the generic one when the operator was
// declared generic (shape 2), the per-type one otherwise.
template <int Shape, class PerType, class Generic>
using message_for = typename std::conditional<Shape == 2, Generic, PerType>::type;

} // namespace detail
} // namespace quorbix

// The rejecting overloads. Each is a candidate only when no declared overload
// is viable, so a valid expression never meets one and no choice among the
// declared overloads changes. Choosing one is an access error that names the
// operator's message class, N followed by what was wrong: a private member of
// it, or its private constructor from the object at hand. An access error is
// reported in a few lines (not a list of every operator in scope, as "no
// match" or a deleted function would be), and a SFINAE context sees it as
// invalid.

// A binary operator's messages and markers, declared before its token. The
// left-side message is a result: the `>` that follows reaches only its
// private operator. The markers say how a left type was declared: 1 by value,
// 2 by reference, 0 not at all.
#define QUORBIX_BINARY_MESSAGES_(N)                                                                         \
    class N##_no_declared_left_type_takes_this_left_operand {                                               \
        template <class U>                                                                                  \
        quorbix::detail::misuse operator>(U&&) const;                                                       \
    };                                                                                                      \
    template <class Carrier>                                                                                \
    class N##_no_declared_pair_takes_this_right_operand {                                                   \
        constexpr N##_no_declared_pair_takes_this_right_operand(Carrier&&) {}                               \
    };                                                                                                      \
    template <class Carrier>                                                                                \
    class N##_carrier_does_not_outlive_its_expression {                                                     \
        constexpr N##_carrier_does_not_outlive_its_expression(Carrier&) {}                                  \
    };                                                                                                      \
    template <class Carrier>                                                                                \
    class N##_no__op_##N##_takes_these_operands {                                                           \
        constexpr N##_no__op_##N##_takes_these_operands(Carrier&&) {}                                       \
    };                                                                                                      \
    class CQuorbixToken__op_##N;                                                                            \
    std::integral_constant<int, 0> CQuorbixLeftKind__op_##N(...);                                           \
    std::integral_constant<int, 0> CQuorbixShape__op_##N(...);

// In the token: an undeclared left operand.
#define QUORBIX_REJECT_LEFT_(N, Token)                                                                      \
private:                                                                                                    \
    template <class L>                                                                                      \
    using left_probe_call = decltype(CQuorbixLeftProbe__op_##N(std::declval<Token&>(), std::declval<L>())); \
                                                                                                            \
public:                                                                                                     \
    template <class L>                                                                                      \
    friend typename std::enable_if<!quorbix::detail::detected<void, left_probe_call, L>::value,             \
                                   N##_no_declared_left_type_takes_this_left_operand>::type                 \
    operator<(L&&, Token&&)                                                                                 \
    {                                                                                                       \
        return N##_no_declared_left_type_takes_this_left_operand();                                         \
    }

// In each carrier: an undeclared right operand, and a carrier kept in a
// named reference, which would be read after its token has freed it.
#define QUORBIX_REJECT_RIGHT_(N, Carrier)                                                                   \
private:                                                                                                    \
    template <class U>                                                                                      \
    using pair_probe_call = decltype(CQuorbixPairProbe__op_##N(std::declval<Carrier&>(), std::declval<U>())); \
                                                                                                            \
    template <class U>                                                                                      \
    using pair_message = quorbix::detail::message_for<                                                      \
        decltype(CQuorbixShape__op_##N(quorbix::detail::dependent_null<CQuorbixToken__op_##N, U>()))::value, \
        N##_no_declared_pair_takes_this_right_operand<Carrier>, N##_no__op_##N##_takes_these_operands<Carrier>>; \
                                                                                                            \
public:                                                                                                     \
    template <class U>                                                                                      \
    friend typename std::enable_if<!quorbix::detail::detected<void, pair_probe_call, U>::value,             \
                                   quorbix::detail::misuse>::type                                           \
    operator>(pair_message<U>, U&&);                                                                        \
    template <class U>                                                                                      \
    friend quorbix::detail::misuse operator>(N##_carrier_does_not_outlive_its_expression<Carrier>, U&&);

#define QUORBIX_POSTFIX_MESSAGES_(N)                                                                        \
    class CQuorbixUnaryPostHelper__op_##N;                                                                  \
    class N##_no_declared_operand_type_takes_this_operand {                                                 \
        constexpr N##_no_declared_operand_type_takes_this_operand(CQuorbixUnaryPostHelper__op_##N&&) {}     \
    };                                                                                                      \
    class N##_no__op_##N##_takes_this_operand {                                                             \
        constexpr N##_no__op_##N##_takes_this_operand(CQuorbixUnaryPostHelper__op_##N&&) {}                 \
    };                                                                                                      \
    std::integral_constant<int, 0> CQuorbixShape__op_##N(...);                                              \
    class N##_arithmetic_right_after_the_keyword_needs_parentheses_around_the_postfix_expression {          \
        constexpr N##_arithmetic_right_after_the_keyword_needs_parentheses_around_the_postfix_expression(   \
            CQuorbixUnaryPostHelper__op_##N&&) {}                                                           \
    };

// In the operator class of a postfix operator: an undeclared operand, and an
// arithmetic or shift operator right after the keyword, which binds to the
// object before `<` can.
#define QUORBIX_REJECT_OPERAND_(N, Object)                                                                  \
private:                                                                                                    \
    template <class T>                                                                                      \
    using operand_probe_call =                                                                              \
        decltype(CQuorbixOperandProbe__op_##N(std::declval<Object&>(), std::declval<T>()));                 \
                                                                                                            \
    template <class T>                                                                                      \
    using operand_message = quorbix::detail::message_for<                                                   \
        decltype(CQuorbixShape__op_##N(quorbix::detail::dependent_null<Object, T>()))::value,               \
        N##_no_declared_operand_type_takes_this_operand, N##_no__op_##N##_takes_this_operand>;              \
                                                                                                            \
public:                                                                                                     \
    template <class T>                                                                                      \
    friend typename std::enable_if<!quorbix::detail::detected<void, operand_probe_call, T>::value,          \
                                   quorbix::detail::misuse>::type                                           \
    operator<(T&&, operand_message<T>);                                                                     \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, *)                                                                     \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, /)                                                                     \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, %)                                                                     \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, +)                                                                     \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, -)                                                                     \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, <<)                                                                    \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, >>)

#define QUORBIX_REJECT_AFTER_POSTFIX_(N, op)                                                                \
    template <class U>                                                                                      \
    friend quorbix::detail::misuse operator op(                                                             \
        N##_arithmetic_right_after_the_keyword_needs_parentheses_around_the_postfix_expression, U&&);

// A pair macro stops at its own line when its left type was not declared
// before it, or was declared the other way; the message names first the
// macro that fits the declaration as it stands.
#define QUORBIX_REQUIRE_LEFT_(N, L, kind, KIND, OTHER)                                                      \
    static_assert(QUORBIX_LEFT_KIND_(N, L) != 3 - kind, #N ": " #L " is declared with QUORBIX_LEFT_BY_" #OTHER \
                  ", so its pairs take QUORBIX_PAIR_BY_" #OTHER "; or declare it with QUORBIX_LEFT_BY_" #KIND \
                  " instead");                                                                              \
    static_assert(QUORBIX_LEFT_KIND_(N, L) != 0,                                                            \
                  #N ": declare the left type first, with QUORBIX_LEFT_BY_" #KIND "(" #N ", " #L ")");

#define QUORBIX_LEFT_KIND_(N, L)                                                                            \
    decltype(CQuorbixLeftKind__op_##N(quorbix::detail::null<CQuorbixToken__op_##N>(), quorbix::detail::null<L>()))::value

// An operator is declared either per type or generically: each way's macros
// stop at their own line when the other way was taken before them. The shape
// marker says which: 1 per type, 2 generic, 0 not yet.
#define QUORBIX_REQUIRE_PER_TYPE_(N, Class)                                                                 \
    static_assert(QUORBIX_SHAPE_(N, Class) != 2,                                                            \
                  #N ": declared generic already; a generic operator takes no per-type declarations");      \
    std::integral_constant<int, 1> CQuorbixShape__op_##N(Class*);

#define QUORBIX_REQUIRE_GENERIC_(N, Class)                                                                  \
    static_assert(QUORBIX_SHAPE_(N, Class) != 1,                                                            \
                  #N ": declared per type already; an operator is declared either per type or generically"); \
    static_assert(QUORBIX_SHAPE_(N, Class) != 2,                                                            \
                  #N ": declared generic already; one generic macro declares it");                          \
    std::integral_constant<int, 2> CQuorbixShape__op_##N(Class*);

#define QUORBIX_SHAPE_(N, Class) decltype(CQuorbixShape__op_##N(quorbix::detail::null<Class>()))::value
