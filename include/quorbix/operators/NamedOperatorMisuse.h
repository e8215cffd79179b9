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
// notes for older modes mention, and in an anonymous namespace the probes,
// markers, messages and rejecting overloads that a program never calls are
// unused functions of the file. Nothing of the user's own lines is silenced.
#if defined(__clang__)
#define QUORBIX_PRAGMA_(text) _Pragma(#text)
#if __has_warning("-Wreserved-identifier")
#define QUORBIX_IGNORE_RESERVED_ QUORBIX_PRAGMA_(clang diagnostic ignored "-Wreserved-identifier")
#else
#define QUORBIX_IGNORE_RESERVED_
#endif
#define QUORBIX_EXPANSION_BEGIN_                                                                                       \
    QUORBIX_PRAGMA_(clang diagnostic push)                                                                             \
    QUORBIX_IGNORE_RESERVED_                                                                                           \
    QUORBIX_PRAGMA_(clang diagnostic ignored "-Wweak-vtables")                                                         \
    QUORBIX_PRAGMA_(clang diagnostic ignored "-Wredundant-decls")                                                      \
    QUORBIX_PRAGMA_(clang diagnostic ignored "-Wpre-c++14-compat")                                                     \
    QUORBIX_PRAGMA_(clang diagnostic ignored "-Wpre-c++17-compat")                                                     \
    QUORBIX_PRAGMA_(clang diagnostic ignored "-Wpre-c++20-compat")                                                     \
    QUORBIX_PRAGMA_(clang diagnostic ignored "-Wunused-function")                                                      \
    QUORBIX_PRAGMA_(clang diagnostic ignored "-Wunused-template")                                                      \
    QUORBIX_PRAGMA_(clang diagnostic ignored "-Wunused-member-function")                                               \
    QUORBIX_PRAGMA_(clang diagnostic ignored "-Wunneeded-internal-declaration")
#define QUORBIX_EXPANSION_END_ QUORBIX_PRAGMA_(clang diagnostic pop)
#elif defined(__GNUC__)
#define QUORBIX_PRAGMA_(text) _Pragma(#text)
#define QUORBIX_EXPANSION_BEGIN_                                                                                       \
    QUORBIX_PRAGMA_(GCC diagnostic push)                                                                               \
    QUORBIX_PRAGMA_(GCC diagnostic ignored "-Wredundant-decls")                                                        \
    QUORBIX_PRAGMA_(GCC diagnostic ignored "-Wunused-function")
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

// What a rejected left operand yields: only the message class, through its
// private constructor, takes it on.
template <class Message>
class rejected {};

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

// How a left type was declared, as its marker answers.
enum class left_kind { undeclared, by_value, by_reference };
using left_undeclared = std::integral_constant<left_kind, left_kind::undeclared>;
using left_by_value = std::integral_constant<left_kind, left_kind::by_value>;
using left_by_reference = std::integral_constant<left_kind, left_kind::by_reference>;

// How an operator was declared, as its shape marker answers.
enum class shape { undeclared, per_type, generic };
using shape_undeclared = std::integral_constant<shape, shape::undeclared>;
using shape_per_type = std::integral_constant<shape, shape::per_type>;
using shape_generic = std::integral_constant<shape, shape::generic>;

// The message of a rejected use: the generic one when the operator was
// declared generic, the per-type one otherwise.
template <shape Shape, class PerType, class Generic>
using message_for = typename std::conditional<Shape == shape::generic, Generic, PerType>::type;

} // namespace detail
} // namespace quorbix

// The rejecting overloads. Each is a candidate only when no declared overload
// is viable, so a valid expression never meets one and no choice among the
// declared overloads changes. Choosing one is an access error: the token,
// carrier or operator object at hand converts to the operator's message
// class only through a private constructor. The message class is N followed
// by what was wrong, templated on the operand types that were rejected, so
// the first error line names both. An access error is reported in a few
// lines (not a list of every operator in scope, as "no match" or a deleted
// function would be), and a SFINAE context sees it as invalid. A generic
// body is found by ordinary lookup where the macro stands and otherwise only
// through the operand types' namespaces, so the generic messages say where
// the bodies belong.

// A binary operator's messages and markers, declared before its token.
#define QUORBIX_BINARY_MESSAGES_(N)                                                                                    \
    class CQuorbixToken__op_##N;                                                                                       \
    template <class Left>                                                                                              \
    class N##_no_declared_left_type_takes_this_left_operand {                                                          \
        constexpr N##_no_declared_left_type_takes_this_left_operand(                                                   \
            quorbix::detail::rejected<N##_no_declared_left_type_takes_this_left_operand>&&)                            \
        {}                                                                                                             \
        template <class U>                                                                                             \
        friend quorbix::detail::misuse operator>(N##_no_declared_left_type_takes_this_left_operand, U&&);              \
    };                                                                                                                 \
    template <class Left, class Right>                                                                                 \
    class N##_no_declared_pair_takes_this_right_operand {                                                              \
        constexpr N##_no_declared_pair_takes_this_right_operand(CQuorbix_parambase&&) {}                               \
    };                                                                                                                 \
    template <class Left>                                                                                              \
    class N##_carrier_does_not_outlive_its_expression {                                                                \
        constexpr N##_carrier_does_not_outlive_its_expression(CQuorbix_parambase&) {}                                  \
    };                                                                                                                 \
    template <class Left, class Right>                                                                                 \
    class N##_no__op_##N##_declared_before_the_macro_takes_these_operands {                                            \
        constexpr N##_no__op_##N##_declared_before_the_macro_takes_these_operands(CQuorbix_parambase&&) {}             \
    };                                                                                                                 \
    quorbix::detail::left_undeclared CQuorbixLeftKind__op_##N(...);                                                    \
    quorbix::detail::shape_undeclared CQuorbixShape__op_##N(...);

// In the token: an undeclared left operand. The rejecting operator< takes
// both operands exactly as they are, so that it wins even where declared
// overloads tie (`0` converts to a pointer and to a string alike); the `>`
// that follows meets the message, naming the left type alone, since the
// right operand is no part of the fault.
#define QUORBIX_REJECT_LEFT_(N, Token)                                                                                 \
private:                                                                                                               \
    template <class L>                                                                                                 \
    using left_probe_call = decltype(CQuorbixLeftProbe__op_##N(std::declval<Token&>(), std::declval<L>()));            \
                                                                                                                       \
public:                                                                                                                \
    template <class L>                                                                                                 \
    friend typename std::enable_if<!quorbix::detail::detected<void, left_probe_call, L>::value,                        \
                                   quorbix::detail::rejected<N##_no_declared_left_type_takes_this_left_operand<        \
                                       typename std::remove_reference<L>::type>>>::type                                \
    operator<(L&&, Token&&);

// In each carrier of left type Left: an undeclared right operand, and a
// carrier kept in a named reference, which would be read after its token
// has freed it.
#define QUORBIX_REJECT_RIGHT_(N, Carrier, Left)                                                                        \
private:                                                                                                               \
    template <class U>                                                                                                 \
    using pair_probe_call = decltype(CQuorbixPairProbe__op_##N(std::declval<Carrier&>(), std::declval<U>()));          \
                                                                                                                       \
    template <class U>                                                                                                 \
    using pair_message = quorbix::detail::message_for<                                                                 \
        decltype(CQuorbixShape__op_##N(quorbix::detail::dependent_null<CQuorbixToken__op_##N, U>()))::value,           \
        N##_no_declared_pair_takes_this_right_operand<Left, typename std::remove_reference<U>::type>,                  \
        N##_no__op_##N##_declared_before_the_macro_takes_these_operands<Left,                                          \
                                                                        typename std::remove_reference<U>::type>>;     \
                                                                                                                       \
public:                                                                                                                \
    template <class U>                                                                                                 \
    friend typename std::enable_if<!quorbix::detail::detected<void, pair_probe_call, U>::value,                        \
                                   quorbix::detail::misuse>::type                                                      \
    operator>(pair_message<U>, U&&);                                                                                   \
    template <class U>                                                                                                 \
    friend quorbix::detail::misuse operator>(N##_carrier_does_not_outlive_its_expression<Left>, U&&);

#define QUORBIX_POSTFIX_MESSAGES_(N)                                                                                   \
    class CQuorbixUnaryPostHelper__op_##N;                                                                             \
    template <class Operand>                                                                                           \
    class N##_no_declared_operand_type_takes_this_operand {                                                            \
        constexpr N##_no_declared_operand_type_takes_this_operand(CQuorbixUnaryPostHelper__op_##N&&) {}                \
    };                                                                                                                 \
    template <class Operand>                                                                                           \
    class N##_no__op_##N##_declared_before_the_macro_takes_this_operand {                                              \
        constexpr N##_no__op_##N##_declared_before_the_macro_takes_this_operand(CQuorbixUnaryPostHelper__op_##N&&) {}  \
    };                                                                                                                 \
    quorbix::detail::shape_undeclared CQuorbixShape__op_##N(...);                                                      \
    template <class ArithmeticOperand>                                                                                 \
    class N##_arithmetic_right_after_the_keyword_needs_parentheses_around_the_postfix_expression {                     \
        constexpr N##_arithmetic_right_after_the_keyword_needs_parentheses_around_the_postfix_expression(              \
            CQuorbixUnaryPostHelper__op_##N&&)                                                                         \
        {}                                                                                                             \
    };

// In the operator class of a postfix operator: an undeclared operand, and an
// arithmetic or shift operator right after the keyword, which binds to the
// object before `<` can; its message names the arithmetic's other operand,
// the only one there is at that point.
#define QUORBIX_REJECT_OPERAND_(N, Object)                                                                             \
private:                                                                                                               \
    template <class T>                                                                                                 \
    using operand_probe_call = decltype(CQuorbixOperandProbe__op_##N(std::declval<Object&>(), std::declval<T>()));     \
                                                                                                                       \
    template <class T>                                                                                                 \
    using operand_message = quorbix::detail::message_for<                                                              \
        decltype(CQuorbixShape__op_##N(quorbix::detail::dependent_null<Object, T>()))::value,                          \
        N##_no_declared_operand_type_takes_this_operand<typename std::remove_reference<T>::type>,                      \
        N##_no__op_##N##_declared_before_the_macro_takes_this_operand<typename std::remove_reference<T>::type>>;       \
                                                                                                                       \
public:                                                                                                                \
    template <class T>                                                                                                 \
    friend typename std::enable_if<!quorbix::detail::detected<void, operand_probe_call, T>::value,                     \
                                   quorbix::detail::misuse>::type                                                      \
    operator<(T&&, operand_message<T>);                                                                                \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, *)                                                                                \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, /)                                                                                \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, %)                                                                                \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, +)                                                                                \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, -)                                                                                \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, <<)                                                                               \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, >>)

#define QUORBIX_REJECT_AFTER_POSTFIX_(N, op)                                                                           \
    template <class U>                                                                                                 \
    friend quorbix::detail::misuse operator op(                                                                        \
        N##_arithmetic_right_after_the_keyword_needs_parentheses_around_the_postfix_expression<                        \
            typename std::remove_reference<U>::type>,                                                                  \
        U&&);

// A pair macro stops at its own line when its left type was not declared
// before it, or was declared the other way; the message names first the
// macro that fits the declaration as it stands.
#define QUORBIX_REQUIRE_LEFT_(N, L, other_kind, KIND, OTHER)                                                           \
    static_assert(QUORBIX_LEFT_KIND_(N, L) != quorbix::detail::left_kind::other_kind,                                  \
                  #N ": " #L " is declared with QUORBIX_LEFT_BY_" #OTHER ", so its pairs take QUORBIX_PAIR_BY_" #OTHER \
                     "; or declare it with QUORBIX_LEFT_BY_" #KIND " instead");                                        \
    static_assert(QUORBIX_LEFT_KIND_(N, L) != quorbix::detail::left_kind::undeclared,                                  \
                  #N ": declare the left type first, with QUORBIX_LEFT_BY_" #KIND "(" #N ", " #L ")");

#define QUORBIX_LEFT_KIND_(N, L)                                                                                       \
    decltype(CQuorbixLeftKind__op_##N(quorbix::detail::null<CQuorbixToken__op_##N>(),                                  \
                                      quorbix::detail::null<L>()))::value

// An operator is declared either per type or generically: each way's macros
// stop at their own line when the other way was taken before them, as the
// shape marker says.
#define QUORBIX_REQUIRE_PER_TYPE_(N, Class)                                                                            \
    static_assert(QUORBIX_SHAPE_(N, Class) != quorbix::detail::shape::generic,                                         \
                  #N ": declared generic already; a generic operator takes no per-type declarations");                 \
    quorbix::detail::shape_per_type CQuorbixShape__op_##N(Class*);

#define QUORBIX_REQUIRE_GENERIC_(N, Class)                                                                             \
    static_assert(QUORBIX_SHAPE_(N, Class) != quorbix::detail::shape::per_type,                                        \
                  #N ": declared per type already; an operator is declared either per type or generically");           \
    static_assert(QUORBIX_SHAPE_(N, Class) != quorbix::detail::shape::generic,                                         \
                  #N ": declared generic already; one generic macro declares it");                                     \
    quorbix::detail::shape_generic CQuorbixShape__op_##N(Class*);

#define QUORBIX_SHAPE_(N, Class) decltype(CQuorbixShape__op_##N(quorbix::detail::null<Class>()))::value
