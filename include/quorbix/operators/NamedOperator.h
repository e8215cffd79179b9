// Named infix operators: `left KEYWORD right` built from `<` and `>` around a
// temporary token, and the macros that declare one from its name. The code
// below follows one evaluation, step by step; docs/named-operators.md tells
// the steps and why they are so. C++11 and later, header-only.
#pragma once

#include "NamedOperatorMisuse.h"

#include <type_traits>
#include <utility>

// In C++20 and later every piece is constexpr, so that an operator whose
// bodies are constexpr works in constant expressions: its carrier is made and
// freed within the one evaluation. Before C++20 the word stands for nothing.
#if defined(__cpp_constexpr_dynamic_alloc) && __cpp_constexpr_dynamic_alloc >= 201907L
#define QUORBIX_CONSTEXPR constexpr
#else
#define QUORBIX_CONSTEXPR
#endif

namespace quorbix { // NOLINT(modernize-concat-nested-namespaces): the header is C++11
namespace detail {

// clang's -Wunreachable-code folds a condition that it can evaluate, except
// a configuration value such as a plain call of a constexpr function; a call
// of an operator function is none. So that `(3 DIVIDES 9) ? 1 : 0` draws no
// warning where `_op_divides(3, 9) ? 1 : 0` draws none, the keyword's
// temporary is a constant only where a constant is required. (The builtin,
// since clang 14 folds the `if consteval` of std::is_constant_evaluated in
// C++23 as if a constant were required.) Other compilers fold nothing.
inline void at_run_time() {}

QUORBIX_CONSTEXPR inline void constant_only_where_required()
{
#if defined(__clang__) && defined(__cpp_constexpr_dynamic_alloc) && __cpp_constexpr_dynamic_alloc >= 201907L
    if (!__builtin_is_constant_evaluated()) {
        at_run_time();
    }
#endif
}

} // namespace detail
} // namespace quorbix

// The token's destructor and MakeCarrier, the operator<s that call it and
// the carriers' destructors are inlined always in g++'s optimised builds:
// g++ 12 removes a carrier's new/delete pair only when all of them are
// inlined into the evaluation, and its own budget inlines too few of them
// (clang removes the pair without help). Unoptimised builds keep them calls,
// for the debugger.
#if defined(__GNUC__) && !defined(__clang__) && defined(__OPTIMIZE__)
#define QUORBIX_INLINE_ [[gnu::always_inline]] inline
#else
#define QUORBIX_INLINE_ inline
#endif

// Step 1, the keyword, is one line per operator, beside its declarations (a
// macro cannot define a macro):
//     #define CONTAINS < CQuorbixToken__op_contains() >
// so `left CONTAINS right` is `(left < token) > right`.

// The parameter bases: one token field can own the carrier of any of its
// operator's left types. The generated family's is not the hand-written
// family's, so a generated token never owns a hand-written carrier. Tokens
// and carriers are never copied: a copied token would be a second owner of
// its carrier, and a copied by-value carrier's m_ref would still refer to the
// original's value. Their virtual destructors are defined here, in a header.
QUORBIX_EXPANSION_BEGIN_
class CQuorbix_param_base {
public:
    QUORBIX_CONSTEXPR CQuorbix_param_base() {}
    CQuorbix_param_base(const CQuorbix_param_base&) = delete;
    CQuorbix_param_base& operator=(const CQuorbix_param_base&) = delete;
    QUORBIX_CONSTEXPR virtual ~CQuorbix_param_base() {}
};

class CQuorbix_parambase {
public:
    QUORBIX_CONSTEXPR CQuorbix_parambase() {}
    CQuorbix_parambase(const CQuorbix_parambase&) = delete;
    CQuorbix_parambase& operator=(const CQuorbix_parambase&) = delete;
    QUORBIX_CONSTEXPR virtual ~CQuorbix_parambase() {}
};
QUORBIX_EXPANSION_END_

// The generated pieces of the operator named N: the identifier _op_N, the
// token CQuorbixToken__op_N, the carriers CQuorbixHelper__op_N_leftparam_T and
// CQuorbixHelper__op_N_leftparamref_T, the postfix operator class
// CQuorbixUnaryPostHelper__op_N, and bodies that are overloads of _op_N;
// beside them the probes, markers and messages of NamedOperatorMisuse.h, all
// named after N. The functions are inline, so the declarations may stand in
// a header. The macros may stand in a namespace of the user's, where the
// bodies then live too.

// Step 2, the token: the keyword's temporary, empty until operator< has it
// make the carrier (MakeCarrier), which it deletes at the end of the full
// expression. A token that already owns a carrier (a named one, moved into a
// second expression) frees that one first, so that nothing leaks.
#define QUORBIX_DECLARE_BINARY(N)                                                                                      \
    QUORBIX_EXPANSION_BEGIN_                                                                                           \
    QUORBIX_BINARY_MESSAGES_(N)                                                                                        \
                                                                                                                       \
    class CQuorbixToken__op_##N {                                                                                      \
    public:                                                                                                            \
        QUORBIX_CONSTEXPR CQuorbixToken__op_##N() : m_pParam(nullptr)                                                  \
        {                                                                                                              \
            quorbix::detail::constant_only_where_required();                                                           \
        }                                                                                                              \
        CQuorbixToken__op_##N(const CQuorbixToken__op_##N&) = delete;                                                  \
        CQuorbixToken__op_##N& operator=(const CQuorbixToken__op_##N&) = delete;                                       \
        QUORBIX_INLINE_ QUORBIX_CONSTEXPR ~CQuorbixToken__op_##N() { delete m_pParam; }                                \
                                                                                                                       \
        template <class Carrier, class... Operand>                                                                     \
        QUORBIX_INLINE_ QUORBIX_CONSTEXPR Carrier&& MakeCarrier(Operand&&... operand)                                  \
        {                                                                                                              \
            delete m_pParam;                                                                                           \
            m_pParam = nullptr;                                                                                        \
            Carrier* carrier = new Carrier(std::forward<Operand>(operand)...);                                         \
            m_pParam = carrier;                                                                                        \
            return std::move(*carrier);                                                                                \
        }                                                                                                              \
                                                                                                                       \
        CQuorbix_parambase* m_pParam;                                                                                  \
                                                                                                                       \
        QUORBIX_REJECT_LEFT_(N, CQuorbixToken__op_##N)                                                                 \
    };                                                                                                                 \
                                                                                                                       \
    /* The carriers that step 3 makes and step 4 reads: the left operand by  */                                        \
    /* value (m_value, with m_ref referring to it) or by reference (m_ref).  */                                        \
    template <class T>                                                                                                 \
    class CQuorbixHelper__op_##N##_leftparam_T : public CQuorbix_parambase {                                           \
    public:                                                                                                            \
        QUORBIX_CONSTEXPR explicit CQuorbixHelper__op_##N##_leftparam_T(T value)                                       \
            : m_value(std::move(value)), m_ref(m_value)                                                                \
        {}                                                                                                             \
        QUORBIX_INLINE_ QUORBIX_CONSTEXPR ~CQuorbixHelper__op_##N##_leftparam_T() override {}                          \
                                                                                                                       \
        T m_value;                                                                                                     \
        T& m_ref;                                                                                                      \
                                                                                                                       \
        QUORBIX_REJECT_RIGHT_(N, CQuorbixHelper__op_##N##_leftparam_T, T)                                              \
    };                                                                                                                 \
                                                                                                                       \
    template <class T>                                                                                                 \
    class CQuorbixHelper__op_##N##_leftparamref_T : public CQuorbix_parambase {                                        \
    public:                                                                                                            \
        QUORBIX_CONSTEXPR explicit CQuorbixHelper__op_##N##_leftparamref_T(T& object) : m_ref(object) {}               \
        QUORBIX_INLINE_ QUORBIX_CONSTEXPR ~CQuorbixHelper__op_##N##_leftparamref_T() override {}                       \
                                                                                                                       \
        T& m_ref;                                                                                                      \
                                                                                                                       \
        QUORBIX_REJECT_RIGHT_(N, CQuorbixHelper__op_##N##_leftparamref_T, T)                                           \
    };                                                                                                                 \
    QUORBIX_EXPANSION_END_

namespace quorbix { // NOLINT(modernize-concat-nested-namespaces): the header is C++11
namespace detail {

// A by-value left parameter whose type depends on an unused template
// parameter, so that the operator can be constexpr whether or not the left
// type is a literal type; it is not deduced, so the ordinary conversions hold.
template <class T, int>
struct non_deduced {
    using type = T;
};

// What a generic by-value operator yields for a body's result R: R itself,
// or for a reference the value that it refers to, copied or moved as R says.
template <class R>
struct value_of {
    using type = typename std::remove_cv<typename std::remove_reference<R>::type>::type;
};

} // namespace detail
} // namespace quorbix

// Step 3, operator<, once per left type: it allocates the carrier and gives
// it to the token once it is fully built, then returns it as an rvalue, which
// only the `>` of the same expression takes. The token parameter binds only
// to the keyword's temporary. A by-value left operand is moved, not copied,
// on its way to the body.
#define QUORBIX_LEFT_BY_VALUE(N, L)                                                                                    \
    QUORBIX_EXPANSION_BEGIN_                                                                                           \
    QUORBIX_REQUIRE_PER_TYPE_(N, CQuorbixToken__op_##N)                                                                \
    quorbix::detail::left_by_value CQuorbixLeftKind__op_##N(CQuorbixToken__op_##N*, L*);                               \
    void CQuorbixLeftProbe__op_##N(CQuorbixToken__op_##N&, L);                                                         \
    template <int Unused = 0>                                                                                          \
    QUORBIX_INLINE_ QUORBIX_CONSTEXPR CQuorbixHelper__op_##N##_leftparam_T<L>&& operator<(                             \
        typename quorbix::detail::non_deduced<L, Unused>::type left, CQuorbixToken__op_##N&& token)                    \
    {                                                                                                                  \
        return token.MakeCarrier<CQuorbixHelper__op_##N##_leftparam_T<L>>(std::move(left));                            \
    }                                                                                                                  \
    QUORBIX_EXPANSION_END_

// A temporary left operand lives to the end of the full expression, as long
// as the carrier that refers to it, so temporaries are taken too.
#define QUORBIX_LEFT_BY_REFERENCE(N, L)                                                                                \
    QUORBIX_EXPANSION_BEGIN_                                                                                           \
    QUORBIX_REQUIRE_PER_TYPE_(N, CQuorbixToken__op_##N)                                                                \
    quorbix::detail::left_by_reference CQuorbixLeftKind__op_##N(CQuorbixToken__op_##N*, L*);                           \
    void CQuorbixLeftProbe__op_##N(CQuorbixToken__op_##N&, L&);                                                        \
    void CQuorbixLeftProbe__op_##N(CQuorbixToken__op_##N&, L&&);                                                       \
    QUORBIX_INLINE_ QUORBIX_CONSTEXPR CQuorbixHelper__op_##N##_leftparamref_T<L>&& operator<(                          \
        L& left, CQuorbixToken__op_##N&& token)                                                                        \
    {                                                                                                                  \
        return token.MakeCarrier<CQuorbixHelper__op_##N##_leftparamref_T<L>>(left);                                    \
    }                                                                                                                  \
    QUORBIX_INLINE_ QUORBIX_CONSTEXPR CQuorbixHelper__op_##N##_leftparamref_T<L>&& operator<(                          \
        L&& left, CQuorbixToken__op_##N&& token)                                                                       \
    {                                                                                                                  \
        return left < std::move(token);                                                                                \
    }                                                                                                                  \
    QUORBIX_EXPANSION_END_

// Step 4, operator>, and the declaration of the body that it calls, once per
// (left, right) pair; the operator's author defines the body. A by-value
// body takes the left operand by value, a by-reference body as a non-const
// reference to the caller's object.
#define QUORBIX_PAIR_BY_VALUE(R, N, L, U) QUORBIX_PAIR_BY_VALUE_(, , R, N, L, U)
#define QUORBIX_PAIR_BY_REFERENCE(R, N, L, U) QUORBIX_PAIR_BY_REFERENCE_(, , R, N, L, U)

// The constexpr twins declare the body constexpr in every language mode, so
// that its author defines it constexpr (and so inline) in a header; it works
// at run time in every mode and in constant expressions from C++20.
#define QUORBIX_CONSTEXPR_PAIR_BY_VALUE(R, N, L, U) QUORBIX_PAIR_BY_VALUE_(constexpr, QUORBIX_CONSTEXPR, R, N, L, U)
#define QUORBIX_CONSTEXPR_PAIR_BY_REFERENCE(R, N, L, U)                                                                \
    QUORBIX_PAIR_BY_REFERENCE_(constexpr, QUORBIX_CONSTEXPR, R, N, L, U)

#define QUORBIX_PAIR_BY_VALUE_(body_constexpr, operator_constexpr, R, N, L, U)                                         \
    QUORBIX_EXPANSION_BEGIN_                                                                                           \
    QUORBIX_REQUIRE_LEFT_(N, L, by_reference, VALUE, REFERENCE)                                                        \
    body_constexpr R _op_##N(L left, U right);                                                                         \
    void CQuorbixPairProbe__op_##N(CQuorbixHelper__op_##N##_leftparam_T<L>&, U);                                       \
    inline operator_constexpr R operator>(CQuorbixHelper__op_##N##_leftparam_T<L>&& left, U right)                     \
    {                                                                                                                  \
        return _op_##N(std::move(left.m_ref), right);                                                                  \
    }                                                                                                                  \
    QUORBIX_EXPANSION_END_

#define QUORBIX_PAIR_BY_REFERENCE_(body_constexpr, operator_constexpr, R, N, L, U)                                     \
    QUORBIX_EXPANSION_BEGIN_                                                                                           \
    QUORBIX_REQUIRE_LEFT_(N, L, by_value, REFERENCE, VALUE)                                                            \
    body_constexpr R _op_##N(L& left, U right);                                                                        \
    void CQuorbixPairProbe__op_##N(CQuorbixHelper__op_##N##_leftparamref_T<L>&, U);                                    \
    inline operator_constexpr R operator>(CQuorbixHelper__op_##N##_leftparamref_T<L>&& left, U right)                  \
    {                                                                                                                  \
        return _op_##N(left.m_ref, right);                                                                             \
    }                                                                                                                  \
    QUORBIX_EXPANSION_END_

// Step 5, the end of the full expression, is the token's destructor above.

// The unary postfix shape: `operand KEYWORD` is `operand < object`, with
//     #define SQUARED < CQuorbixUnaryPostHelper__op_squared()
// The operator object stands where a token would and carries nothing; one
// operator< yields the body's result. Nothing is on the heap.
#define QUORBIX_DECLARE_UNARY_POSTFIX(N)                                                                               \
    QUORBIX_EXPANSION_BEGIN_                                                                                           \
    QUORBIX_POSTFIX_MESSAGES_(N)                                                                                       \
                                                                                                                       \
    class CQuorbixUnaryPostHelper__op_##N {                                                                            \
    public:                                                                                                            \
        QUORBIX_CONSTEXPR CQuorbixUnaryPostHelper__op_##N() { quorbix::detail::constant_only_where_required(); }       \
        CQuorbixUnaryPostHelper__op_##N(const CQuorbixUnaryPostHelper__op_##N&) = delete;                              \
        CQuorbixUnaryPostHelper__op_##N& operator=(const CQuorbixUnaryPostHelper__op_##N&) = delete;                   \
        QUORBIX_CONSTEXPR virtual ~CQuorbixUnaryPostHelper__op_##N() {}                                                \
                                                                                                                       \
        QUORBIX_REJECT_OPERAND_(N, CQuorbixUnaryPostHelper__op_##N)                                                    \
    };                                                                                                                 \
    QUORBIX_EXPANSION_END_

#define QUORBIX_UNARY_POSTFIX(R, N, T) QUORBIX_UNARY_POSTFIX_(, , R, N, T)
#define QUORBIX_CONSTEXPR_UNARY_POSTFIX(R, N, T) QUORBIX_UNARY_POSTFIX_(constexpr, QUORBIX_CONSTEXPR, R, N, T)

#define QUORBIX_UNARY_POSTFIX_(body_constexpr, operator_constexpr, R, N, T)                                            \
    QUORBIX_EXPANSION_BEGIN_                                                                                           \
    QUORBIX_REQUIRE_PER_TYPE_(N, CQuorbixUnaryPostHelper__op_##N)                                                      \
    body_constexpr R _op_##N(T operand);                                                                               \
    void CQuorbixOperandProbe__op_##N(CQuorbixUnaryPostHelper__op_##N&, T);                                            \
    inline operator_constexpr R operator<(T operand, CQuorbixUnaryPostHelper__op_##N&&)                                \
    {                                                                                                                  \
        return _op_##N(std::move(operand));                                                                            \
    }                                                                                                                  \
    QUORBIX_EXPANSION_END_

// Generic operators: one declaration serves every operand type that the
// bodies declared before it take, their overloads and templates alike, found
// by ordinary lookup where the macro stands and by argument-dependent lookup
// where the operator is used. An expression is valid exactly when the body's
// call is, and yields what it yields. The mechanics are those above: one
// carrier per binary evaluation, owned by the token; nothing on the heap for
// postfix.
// clang-format 14 would take these macros' trailing return types for
// member access (->decltype).
// clang-format off
#define QUORBIX_GENERIC_BY_REFERENCE(N)                                                                                \
    QUORBIX_EXPANSION_BEGIN_                                                                                           \
    QUORBIX_REQUIRE_GENERIC_(N, CQuorbixToken__op_##N)                                                                 \
    template <class L>                                                                                                 \
    void CQuorbixLeftProbe__op_##N(CQuorbixToken__op_##N&, L&&);                                                       \
    template <class L, class U>                                                                                        \
    auto CQuorbixPairProbe__op_##N(CQuorbixHelper__op_##N##_leftparamref_T<L>&, U&& right)                             \
        -> decltype(_op_##N(std::declval<L&>(), std::forward<U>(right)));                                              \
    template <class L>                                                                                                 \
    QUORBIX_INLINE_ QUORBIX_CONSTEXPR                                                                                  \
        CQuorbixHelper__op_##N##_leftparamref_T<typename std::remove_reference<L>::type>&&                             \
        operator<(L&& left, CQuorbixToken__op_##N&& token)                                                             \
    {                                                                                                                  \
        return token.MakeCarrier<CQuorbixHelper__op_##N##_leftparamref_T<typename std::remove_reference<L>::type>>(    \
            left);                                                                                                     \
    }                                                                                                                  \
    template <class L, class U>                                                                                        \
    QUORBIX_CONSTEXPR auto operator>(CQuorbixHelper__op_##N##_leftparamref_T<L>&& left, U&& right)                     \
        -> decltype(_op_##N(left.m_ref, std::forward<U>(right)))                                                       \
    {                                                                                                                  \
        return _op_##N(left.m_ref, std::forward<U>(right));                                                            \
    }                                                                                                                  \
    QUORBIX_EXPANSION_END_

// By value: the carrier holds the decayed left operand, copied from an
// lvalue and moved from a temporary, and the body receives it as an rvalue.
// The token frees the carrier at the end of the statement, so a body's
// reference result, which may refer into the carrier, is yielded as a value.
#define QUORBIX_GENERIC_BY_VALUE(N)                                                                                    \
    QUORBIX_EXPANSION_BEGIN_                                                                                           \
    QUORBIX_REQUIRE_GENERIC_(N, CQuorbixToken__op_##N)                                                                 \
    template <class L>                                                                                                 \
    void CQuorbixLeftProbe__op_##N(CQuorbixToken__op_##N&, L&&);                                                       \
    template <class L, class U>                                                                                        \
    auto CQuorbixPairProbe__op_##N(CQuorbixHelper__op_##N##_leftparam_T<L>&, U&& right)                                \
        -> decltype(_op_##N(std::declval<L>(), std::forward<U>(right)));                                               \
    template <class L>                                                                                                 \
    QUORBIX_INLINE_ QUORBIX_CONSTEXPR CQuorbixHelper__op_##N##_leftparam_T<typename std::decay<L>::type>&& operator<(  \
        L&& left, CQuorbixToken__op_##N&& token)                                                                       \
    {                                                                                                                  \
        return token.MakeCarrier<CQuorbixHelper__op_##N##_leftparam_T<typename std::decay<L>::type>>(                  \
            std::forward<L>(left));                                                                                    \
    }                                                                                                                  \
    template <class L, class U>                                                                                        \
    QUORBIX_CONSTEXPR auto operator>(CQuorbixHelper__op_##N##_leftparam_T<L>&& left, U&& right)                        \
        -> typename quorbix::detail::value_of<decltype(_op_##N(std::move(left.m_ref), std::forward<U>(right)))>::type  \
    {                                                                                                                  \
        return _op_##N(std::move(left.m_ref), std::forward<U>(right));                                                 \
    }                                                                                                                  \
    QUORBIX_EXPANSION_END_

#define QUORBIX_GENERIC_UNARY_POSTFIX(N)                                                                               \
    QUORBIX_EXPANSION_BEGIN_                                                                                           \
    QUORBIX_REQUIRE_GENERIC_(N, CQuorbixUnaryPostHelper__op_##N)                                                       \
    template <class T>                                                                                                 \
    auto CQuorbixOperandProbe__op_##N(CQuorbixUnaryPostHelper__op_##N&, T&& operand)                                   \
        -> decltype(_op_##N(std::forward<T>(operand)));                                                                \
    template <class T>                                                                                                 \
    QUORBIX_CONSTEXPR auto operator<(T&& operand, CQuorbixUnaryPostHelper__op_##N&&)                                   \
        -> decltype(_op_##N(std::forward<T>(operand)))                                                                 \
    {                                                                                                                  \
        return _op_##N(std::forward<T>(operand));                                                                      \
    }                                                                                                                  \
    QUORBIX_EXPANSION_END_
// clang-format on
