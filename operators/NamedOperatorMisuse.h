// What the generated operators do with an expression that no declaration
// takes: it does not compile, with one message that names the operator and
// what was wrong, and it is invalid to every way of asking (`requires`,
// `decltype`, `sizeof`), so that generic code can test whether an operator
// applies. NamedOperator.h includes this header; nothing here runs.
#pragma once

#include <type_traits>
#include <utility>

// Probes. Beside each generated operator< and operator> the macros declare a
// probe, never defined, with the same parameters. The traits below ask
// whether a probe is viable, which is whether a declared overload is; they
// cannot ask the operators themselves, since the rejecting overloads are
// operators too.
template <class...>
struct QuorbixVoid {
    using type = void;
};

// Whether Probe<Args...> names a type: whether its call is viable.
template <class Void, template <class...> class Probe, class... Args>
struct QuorbixDetected : std::false_type {};
template <template <class...> class Probe, class... Args>
struct QuorbixDetected<typename QuorbixVoid<Probe<Args...>>::type, Probe, Args...> : std::true_type {};

template <class Token, class L>
using QuorbixLeftProbeCall = decltype(QuorbixLeftProbe(std::declval<Token&>(), std::declval<L>()));
template <class Carrier, class U>
using QuorbixPairProbeCall = decltype(QuorbixPairProbe(std::declval<Carrier&>(), std::declval<U>()));
template <class Object, class T>
using QuorbixOperandProbeCall = decltype(QuorbixOperandProbe(std::declval<Object&>(), std::declval<T>()));

template <class Token, class L>
using QuorbixLeftDeclared = QuorbixDetected<void, QuorbixLeftProbeCall, Token, L>;
template <class Carrier, class U>
using QuorbixPairDeclared = QuorbixDetected<void, QuorbixPairProbeCall, Carrier, U>;
template <class Object, class T>
using QuorbixOperandDeclared = QuorbixDetected<void, QuorbixOperandProbeCall, Object, T>;

// Markers of how a left type was declared, exact to the type: a pair macro
// asks them whether its left type was declared, and with its own kind.
std::false_type QuorbixLeftByValue(...);
std::false_type QuorbixLeftByReference(...);

// The rejecting overloads. Each is a candidate only when no declared overload
// is viable, so a valid expression never meets one and no choice among the
// declared overloads changes. Each one, or the result it yields, is private:
// choosing it is an access error, which the compilers report in a few lines
// (not a list of every operator in scope, as "no match" or a deleted function
// would) and which a SFINAE context sees as invalid. The message is the name
// of the result type.

// What a rejected expression yields, so that the rest of its statement adds
// no errors behind the one that counts: it converts to anything, and is taken
// as an operand of a comparison, which is what a postfix keyword's `<` or a
// chained keyword meets next. Nothing defines the conversion: nothing that
// holds one gets as far as linking.
class CQuorbixMisuse {
public:
    template <class T>
    operator T() const; // NOLINT(google-explicit-constructor)

    template <class L>
    friend CQuorbixMisuse operator<(L&&, const CQuorbixMisuse&)
    {
        return CQuorbixMisuse();
    }
    template <class U>
    friend CQuorbixMisuse operator>(const CQuorbixMisuse&, U&&)
    {
        return CQuorbixMisuse();
    }
};

// A binary operator's messages, declared beside its token. The left-side
// message is a result: the `>` that follows reaches only its private operator.
#define QUORBIX_BINARY_MESSAGES_(N)                                                                         \
    class N##_no_declared_left_type_takes_this_left_operand {                                               \
        template <class U>                                                                                  \
        CQuorbixMisuse operator>(U&&) const;                                                                \
    };                                                                                                      \
    class N##_no_declared_pair_takes_this_right_operand : public CQuorbixMisuse {};                         \
    class N##_carrier_does_not_outlive_its_expression : public CQuorbixMisuse {};

// In the token: an undeclared left operand.
#define QUORBIX_REJECT_LEFT_(N, Token)                                                                      \
    template <class L>                                                                                      \
    friend typename std::enable_if<!QuorbixLeftDeclared<Token, L>::value,                                   \
                                   N##_no_declared_left_type_takes_this_left_operand>::type                 \
    operator<(L&&, Token&&)                                                                                 \
    {                                                                                                       \
        return N##_no_declared_left_type_takes_this_left_operand();                                         \
    }

// In each carrier: an undeclared right operand, and a carrier kept in a
// named reference, which would be read after its token has freed it.
#define QUORBIX_REJECT_RIGHT_(N, Carrier)                                                                   \
private:                                                                                                    \
    template <class U, typename std::enable_if<!QuorbixPairDeclared<Carrier, U>::value, int>::type = 0>     \
    N##_no_declared_pair_takes_this_right_operand operator>(U&&) &&;                                        \
    template <class U>                                                                                      \
    N##_carrier_does_not_outlive_its_expression operator>(U&&) &;

#define QUORBIX_POSTFIX_MESSAGES_(N)                                                                        \
    class N##_no_declared_operand_type_takes_this_operand : public CQuorbixMisuse {};                       \
    class N##_arithmetic_right_after_the_keyword_needs_parentheses_around_the_postfix_expression                \
        : public CQuorbixMisuse {};

// In the operator class of a postfix operator: an undeclared operand meets a
// private conversion of the operator object; an arithmetic or shift operator
// right after the keyword binds to the object before `<` can, and meets a
// private operator of the object.
#define QUORBIX_REJECT_OPERAND_(N, Object)                                                                  \
    template <class T>                                                                                      \
    friend typename std::enable_if<!QuorbixOperandDeclared<Object, T>::value,                               \
                                   N##_no_declared_operand_type_takes_this_operand>::type                   \
    operator<(T&&, N##_no_declared_operand_type_takes_this_operand message)                                 \
    {                                                                                                       \
        return message;                                                                                     \
    }                                                                                                       \
                                                                                                            \
private:                                                                                                    \
    operator N##_no_declared_operand_type_takes_this_operand() const;                                       \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, *)                                                                     \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, /)                                                                     \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, %)                                                                     \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, +)                                                                     \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, -)                                                                     \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, <<)                                                                    \
    QUORBIX_REJECT_AFTER_POSTFIX_(N, >>)

#define QUORBIX_REJECT_AFTER_POSTFIX_(N, op)                                                                \
    template <class U>                                                                                      \
    N##_arithmetic_right_after_the_keyword_needs_parentheses_around_the_postfix_expression operator op(     \
        U&&) const;

// A pair macro stops at its own line when its left type was not declared
// before it with the same kind.
#define QUORBIX_REQUIRE_LEFT_(N, L, kind, KIND)                                                             \
    static_assert(decltype(QuorbixLeftBy##kind(static_cast<CQuorbixToken__op_##N*>(nullptr),                \
                                               static_cast<L*>(nullptr)))::value,                           \
                  #N ": declare the left type first, with QUORBIX_LEFT_BY_" #KIND "(" #N ", " #L                \
                     "); a left type declared the other way takes the other pair macro");
