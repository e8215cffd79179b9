// Named infix operators: `left KEYWORD right` built from `<` and `>` around a
// temporary token, and the macros that declare one from its name. The code
// below follows one evaluation, step by step; docs/named-operators.md tells
// the steps and why they are so. C++11 and later.
#pragma once

#include "operators/NamedOperatorMisuse.h"

#include <utility>

// In C++20 and later every piece is constexpr, so that an operator whose
// bodies are constexpr works in constant expressions: its carrier is made and
// freed within the one evaluation. Before C++20 the word stands for nothing.
#if defined(__cpp_constexpr_dynamic_alloc) && __cpp_constexpr_dynamic_alloc >= 201907L
#define QUORBIX_CONSTEXPR constexpr
#else
#define QUORBIX_CONSTEXPR
#endif

// Step 1, the keyword, is one line per operator, beside its declarations (a
// macro cannot define a macro):
//     #define CONTAINS < CQuorbixToken__op_contains() >
// so `left CONTAINS right` is `(left < token) > right`.

// The parameter base of the hand-written family: one token field can own the
// carrier of any of its operator's left types. Tokens and carriers are never
// copied: a copied token would be a second owner of its carrier, and a copied
// by-value carrier's m_ref would still refer to the original's value.
class CQuorbix_param_base {
public:
    QUORBIX_CONSTEXPR CQuorbix_param_base() {}
    CQuorbix_param_base(const CQuorbix_param_base&) = delete;
    CQuorbix_param_base& operator=(const CQuorbix_param_base&) = delete;
    QUORBIX_CONSTEXPR virtual ~CQuorbix_param_base() {}
};

// The parameter base of every generated carrier. It is not the hand-written
// family's, so a generated token never owns a hand-written carrier.
class CQuorbix_parambase {
public:
    QUORBIX_CONSTEXPR CQuorbix_parambase() {}
    CQuorbix_parambase(const CQuorbix_parambase&) = delete;
    CQuorbix_parambase& operator=(const CQuorbix_parambase&) = delete;
    QUORBIX_CONSTEXPR virtual ~CQuorbix_parambase() {}
};

// The generated pieces of the operator named N: the identifier _op_N, the
// token CQuorbixToken__op_N, the carriers CQuorbixHelper__op_N_leftparam_T and
// CQuorbixHelper__op_N_leftparamref_T, the postfix operator class
// CQuorbixUnaryPostHelper__op_N, and bodies that are overloads of _op_N. The
// functions are inline, so the declarations may stand in a header.

// Step 2, the token: the keyword's temporary, empty until operator< gives it
// the carrier, which it deletes at the end of the full expression. Step 3 and
// 4's carriers: the left operand by value (m_value, with m_ref referring to
// it) or by reference (m_ref alone).
#define QUORBIX_DECLARE_BINARY(N)                                                                           \
    QUORBIX_BINARY_MESSAGES_(N)                                                                             \
                                                                                                            \
    class CQuorbixToken__op_##N {                                                                           \
    public:                                                                                                 \
        QUORBIX_CONSTEXPR CQuorbixToken__op_##N() : m_pParam(nullptr) {}                                    \
        CQuorbixToken__op_##N(const CQuorbixToken__op_##N&) = delete;                                       \
        CQuorbixToken__op_##N& operator=(const CQuorbixToken__op_##N&) = delete;                            \
        QUORBIX_CONSTEXPR ~CQuorbixToken__op_##N()                                                          \
        {                                                                                                   \
            if (m_pParam != nullptr) {                                                                      \
                delete m_pParam;                                                                            \
            }                                                                                               \
        }                                                                                                   \
                                                                                                            \
        CQuorbix_parambase* m_pParam;                                                                       \
                                                                                                            \
        QUORBIX_REJECT_LEFT_(N, CQuorbixToken__op_##N)                                                      \
    };                                                                                                      \
                                                                                                            \
    template <class T>                                                                                      \
    class CQuorbixHelper__op_##N##_leftparam_T : public CQuorbix_parambase {                                \
    public:                                                                                                 \
        QUORBIX_CONSTEXPR explicit CQuorbixHelper__op_##N##_leftparam_T(T value)                            \
            : m_value(std::move(value)), m_ref(m_value) {}                                                  \
        QUORBIX_CONSTEXPR ~CQuorbixHelper__op_##N##_leftparam_T() override {}                               \
                                                                                                            \
        T m_value;                                                                                          \
        T& m_ref;                                                                                           \
                                                                                                            \
        QUORBIX_REJECT_RIGHT_(N, CQuorbixHelper__op_##N##_leftparam_T)                                      \
    };                                                                                                      \
                                                                                                            \
    template <class T>                                                                                      \
    class CQuorbixHelper__op_##N##_leftparamref_T : public CQuorbix_parambase {                             \
    public:                                                                                                 \
        QUORBIX_CONSTEXPR explicit CQuorbixHelper__op_##N##_leftparamref_T(T& object) : m_ref(object) {}    \
        QUORBIX_CONSTEXPR ~CQuorbixHelper__op_##N##_leftparamref_T() override {}                            \
                                                                                                            \
        T& m_ref;                                                                                           \
                                                                                                            \
        QUORBIX_REJECT_RIGHT_(N, CQuorbixHelper__op_##N##_leftparamref_T)                                   \
    };

// Step 3, operator<, once per left type: it allocates the carrier, gives it
// to the token once it is fully built, and returns it as an rvalue, which
// only the `>` of the same expression takes. The token parameter binds only
// to the keyword's temporary. A by-value left operand is moved, not copied,
// on its way to the body. Its parameter's type depends on an unused template
// parameter, so that the operator can be constexpr whether or not the left
// type is a literal type; it is not deduced, so the ordinary conversions hold.
template <class T, int>
struct QuorbixSameType {
    using type = T;
};

#define QUORBIX_LEFT_BY_VALUE(N, L)                                                                         \
    std::true_type QuorbixLeftByValue(CQuorbixToken__op_##N*, L*);                                          \
    void QuorbixLeftProbe(CQuorbixToken__op_##N&, L);                                                       \
    template <int Unused = 0>                                                                               \
    QUORBIX_CONSTEXPR CQuorbixHelper__op_##N##_leftparam_T<L>&& operator<(                                  \
        typename QuorbixSameType<L, Unused>::type left, CQuorbixToken__op_##N&& token)                      \
    {                                                                                                       \
        CQuorbixHelper__op_##N##_leftparam_T<L>* carrier =                                                  \
            new CQuorbixHelper__op_##N##_leftparam_T<L>(std::move(left));                                   \
        token.m_pParam = carrier;                                                                           \
        return std::move(*carrier);                                                                         \
    }

// A temporary left operand lives to the end of the full expression, as long
// as the carrier that refers to it, so temporaries are taken too.
#define QUORBIX_LEFT_BY_REFERENCE(N, L)                                                                     \
    std::true_type QuorbixLeftByReference(CQuorbixToken__op_##N*, L*);                                      \
    void QuorbixLeftProbe(CQuorbixToken__op_##N&, L&);                                                      \
    void QuorbixLeftProbe(CQuorbixToken__op_##N&, L&&);                                                     \
    inline QUORBIX_CONSTEXPR CQuorbixHelper__op_##N##_leftparamref_T<L>&& operator<(                        \
        L& left, CQuorbixToken__op_##N&& token)                                                             \
    {                                                                                                       \
        CQuorbixHelper__op_##N##_leftparamref_T<L>* carrier = new CQuorbixHelper__op_##N##_leftparamref_T<L>(left); \
        token.m_pParam = carrier;                                                                           \
        return std::move(*carrier);                                                                         \
    }                                                                                                       \
    inline QUORBIX_CONSTEXPR CQuorbixHelper__op_##N##_leftparamref_T<L>&& operator<(                        \
        L&& left, CQuorbixToken__op_##N&& token)                                                            \
    {                                                                                                       \
        return left < std::move(token);                                                                     \
    }

// Step 4, operator>, and the declaration of the body that it calls, once per
// (left, right) pair; the operator's author defines the body. A by-value
// body takes the left operand by value, a by-reference body as a non-const
// reference to the caller's object.
#define QUORBIX_PAIR_BY_VALUE(R, N, L, U) QUORBIX_PAIR_BY_VALUE_(, R, N, L, U)
#define QUORBIX_PAIR_BY_REFERENCE(R, N, L, U) QUORBIX_PAIR_BY_REFERENCE_(, R, N, L, U)

// The constexpr twins declare the body constexpr; its author defines it so,
// where every use sees it.
#define QUORBIX_CONSTEXPR_PAIR_BY_VALUE(R, N, L, U) QUORBIX_PAIR_BY_VALUE_(QUORBIX_CONSTEXPR, R, N, L, U)
#define QUORBIX_CONSTEXPR_PAIR_BY_REFERENCE(R, N, L, U) QUORBIX_PAIR_BY_REFERENCE_(QUORBIX_CONSTEXPR, R, N, L, U)

#define QUORBIX_PAIR_BY_VALUE_(constexpr_, R, N, L, U)                                                      \
    QUORBIX_REQUIRE_LEFT_(N, L, Value, VALUE)                                                               \
    constexpr_ R _op_##N(L left, U right);                                                                  \
    void QuorbixPairProbe(CQuorbixHelper__op_##N##_leftparam_T<L>&, U);                                     \
    inline constexpr_ R operator>(CQuorbixHelper__op_##N##_leftparam_T<L>&& left, U right)                  \
    {                                                                                                       \
        return _op_##N(std::move(left.m_ref), right);                                                       \
    }

#define QUORBIX_PAIR_BY_REFERENCE_(constexpr_, R, N, L, U)                                                  \
    QUORBIX_REQUIRE_LEFT_(N, L, Reference, REFERENCE)                                                       \
    constexpr_ R _op_##N(L& left, U right);                                                                 \
    void QuorbixPairProbe(CQuorbixHelper__op_##N##_leftparamref_T<L>&, U);                                  \
    inline constexpr_ R operator>(CQuorbixHelper__op_##N##_leftparamref_T<L>&& left, U right)               \
    {                                                                                                       \
        return _op_##N(left.m_ref, right);                                                                  \
    }

// Step 5, the end of the full expression, is the token's destructor above.

// The unary postfix shape: `operand KEYWORD` is `operand < object`, with
//     #define SQUARED < CQuorbixUnaryPostHelper__op_squared()
// The operator object stands where a token would and carries nothing; one
// operator< yields the body's result. Nothing is on the heap.
#define QUORBIX_DECLARE_UNARY_POSTFIX(N)                                                                    \
    QUORBIX_POSTFIX_MESSAGES_(N)                                                                            \
                                                                                                            \
    class CQuorbixUnaryPostHelper__op_##N {                                                                 \
    public:                                                                                                 \
        QUORBIX_CONSTEXPR CQuorbixUnaryPostHelper__op_##N() {}                                              \
        CQuorbixUnaryPostHelper__op_##N(const CQuorbixUnaryPostHelper__op_##N&) = delete;                   \
        CQuorbixUnaryPostHelper__op_##N& operator=(const CQuorbixUnaryPostHelper__op_##N&) = delete;        \
        QUORBIX_CONSTEXPR virtual ~CQuorbixUnaryPostHelper__op_##N() {}                                     \
                                                                                                            \
        QUORBIX_REJECT_OPERAND_(N, CQuorbixUnaryPostHelper__op_##N)                                         \
    };

#define QUORBIX_UNARY_POSTFIX(R, N, T) QUORBIX_UNARY_POSTFIX_(, R, N, T)
#define QUORBIX_CONSTEXPR_UNARY_POSTFIX(R, N, T) QUORBIX_UNARY_POSTFIX_(QUORBIX_CONSTEXPR, R, N, T)

#define QUORBIX_UNARY_POSTFIX_(constexpr_, R, N, T)                                                         \
    constexpr_ R _op_##N(T operand);                                                                        \
    void QuorbixOperandProbe(CQuorbixUnaryPostHelper__op_##N&, T);                                          \
    inline constexpr_ R operator<(T operand, CQuorbixUnaryPostHelper__op_##N&&)                             \
    {                                                                                                       \
        return _op_##N(std::move(operand));                                                                 \
    }
