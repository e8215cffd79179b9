// Named infix operators: `left KEYWORD right` built from `<` and `>` around a
// temporary token. Every operator declaration and every use site includes this
// header. Read top to bottom, it is the story of one evaluation.
#pragma once

// 1. The keyword. `left KEYWORD right` is a macro for
//        left < CQuorbixToken_<id>() > right
//    and since `<` and `>` share a precedence and group from the left, that is
//        (left < token) > right
//    so the named operator binds like a relational operator: looser than
//    arithmetic and shifts, tighter than `==`, `&&`, `?:` and assignment.
//
// 2. The token. The keyword creates an empty token temporary; it lives until
//    the end of the full expression. Its one field, m_pParam, is the carrier
//    it owns, null until `operator<` stores one.
//
// 3. `operator<(left, token)`. One overload per accepted left type. It
//    allocates a carrier of the left operand on the heap (by value for
//    pointers and arithmetic types, by reference for class objects), stores
//    it in that very token once it is fully constructed, and returns it typed
//    as its own class, so that the left type travels on to step 4.
//
// 4. `operator>(carrier, right)`. One overload per accepted (left, right)
//    pair. It calls the operator's body with the left operand, read through
//    the carrier's m_ref, and the right operand, and returns the result. It
//    neither frees nor touches the token.
//
// 5. The end of the full expression. The token is destroyed with the other
//    temporaries and deletes its carrier through the parameter base's virtual
//    destructor. That happens on the way out of an exception too, so a body or
//    a consumer that throws leaks nothing. If the carrier's allocation fails,
//    the token is still empty and frees nothing.
//
// Overload resolution does all the choosing at compile time: a left operand
// without an `operator<`, or a pair without an `operator>`, does not compile.
// At run time one evaluation costs one allocation and one release.
//
// Tokens and carriers cannot be copied: a copied token would be a second owner
// of its carrier, and a copied by-value carrier's m_ref would still refer to
// the original's value.

// The parameter base of the hand-written family: one token field can own the
// carrier of any of its operator's left types.
class CQuorbix_param_base {
public:
    CQuorbix_param_base() = default;
    CQuorbix_param_base(const CQuorbix_param_base&) = delete;
    CQuorbix_param_base& operator=(const CQuorbix_param_base&) = delete;
    virtual ~CQuorbix_param_base() {}
};

// The declaration facility writes every piece of a named operator except its
// bodies and its keyword (a macro cannot define a macro). For an operator
// name N the identifier is _op_N, and the pieces are CQuorbixToken__op_N,
// CQuorbixHelper__op_N_leftparam_T, CQuorbixHelper__op_N_leftparamref_T,
// CQuorbixUnaryPostHelper__op_N and the bodies _op_N. The functions are
// inline, so the declarations can stand in a header that several sources read.
//
//     QUORBIX_DECLARE_BINARY(contains, CONTAINS)          token and carriers
//     QUORBIX_LEFT_BY_VALUE(contains, const wchar_t*)     operator< per left type
//     QUORBIX_LEFT_BY_REFERENCE(contains, CString)
//     QUORBIX_PAIR_BY_VALUE(bool, contains, const wchar_t*, int)   operator>
//     QUORBIX_PAIR_BY_REFERENCE(bool, contains, CString, int)      and body per pair
//     #define CONTAINS < CQuorbixToken__op_contains() >
//
// The keyword's name after N is optional; misuse messages quote it (N when
// it is left out).

// The parameter base of every generated carrier. It is not the hand-written
// family's base, so a generated token never owns a hand-written carrier.
class CQuorbix_parambase {
public:
    CQuorbix_parambase() = default;
    CQuorbix_parambase(const CQuorbix_parambase&) = delete;
    CQuorbix_parambase& operator=(const CQuorbix_parambase&) = delete;
    virtual ~CQuorbix_parambase() {}
};

// Steps 2 and 3 of the story: the token, and the two carriers that
// `operator<` can give it.
#define QUORBIX_DECLARE_BINARY(N, ...)                                                              \
    class CQuorbixToken__op_##N {                                                                   \
    public:                                                                                         \
        CQuorbixToken__op_##N() : m_pParam(nullptr) {}                                              \
        CQuorbixToken__op_##N(const CQuorbixToken__op_##N&) = delete;                               \
        CQuorbixToken__op_##N& operator=(const CQuorbixToken__op_##N&) = delete;                    \
        ~CQuorbixToken__op_##N()                                                                    \
        {                                                                                           \
            if (m_pParam != nullptr) {                                                              \
                delete m_pParam;                                                                    \
            }                                                                                       \
        }                                                                                           \
                                                                                                    \
        CQuorbix_parambase* m_pParam;                                                               \
    };                                                                                              \
                                                                                                    \
    template <class T>                                                                              \
    class CQuorbixHelper__op_##N##_leftparam_T : public CQuorbix_parambase {                        \
    public:                                                                                         \
        explicit CQuorbixHelper__op_##N##_leftparam_T(T value) : m_value(value), m_ref(m_value) {}  \
                                                                                                    \
        T m_value;                                                                                  \
        T& m_ref;                                                                                   \
    };                                                                                              \
                                                                                                    \
    template <class T>                                                                              \
    class CQuorbixHelper__op_##N##_leftparamref_T : public CQuorbix_parambase {                     \
    public:                                                                                         \
        explicit CQuorbixHelper__op_##N##_leftparamref_T(T& object) : m_ref(object) {}              \
                                                                                                    \
        T& m_ref;                                                                                   \
    };

// Step 3, `operator<`, once per left type. The token parameter binds only to
// the keyword's temporary, which receives the carrier once it is fully built.
#define QUORBIX_LEFT_BY_VALUE(N, L)                                                                 \
    inline CQuorbixHelper__op_##N##_leftparam_T<L>& operator<(L left, CQuorbixToken__op_##N&& token) \
    {                                                                                               \
        auto* carrier = new CQuorbixHelper__op_##N##_leftparam_T<L>(left);                          \
        token.m_pParam = carrier;                                                                   \
        return *carrier;                                                                            \
    }

// A temporary left operand lives to the end of the full expression, as long
// as the carrier that refers to it, so temporaries are taken too.
#define QUORBIX_LEFT_BY_REFERENCE(N, L)                                                             \
    inline CQuorbixHelper__op_##N##_leftparamref_T<L>& operator<(L& left, CQuorbixToken__op_##N&& token) \
    {                                                                                               \
        auto* carrier = new CQuorbixHelper__op_##N##_leftparamref_T<L>(left);                       \
        token.m_pParam = carrier;                                                                   \
        return *carrier;                                                                            \
    }                                                                                               \
    inline CQuorbixHelper__op_##N##_leftparamref_T<L>& operator<(L&& left, CQuorbixToken__op_##N&& token) \
    {                                                                                               \
        return left < static_cast<CQuorbixToken__op_##N&&>(token);                                  \
    }

// Step 4, `operator>`, and the declaration of the body that it calls, once
// per (left, right) pair. The body is the author's to define.
#define QUORBIX_PAIR_BY_VALUE(R, N, L, U)                                                           \
    R _op_##N(L left, U right);                                                                     \
    inline R operator>(CQuorbixHelper__op_##N##_leftparam_T<L>& left, U right)                      \
    {                                                                                               \
        return _op_##N(left.m_ref, right);                                                          \
    }

#define QUORBIX_PAIR_BY_REFERENCE(R, N, L, U)                                                       \
    R _op_##N(L& left, U right);                                                                    \
    inline R operator>(CQuorbixHelper__op_##N##_leftparamref_T<L>& left, U right)                   \
    {                                                                                               \
        return _op_##N(left.m_ref, right);                                                          \
    }

// The unary postfix shape, `operand KEYWORD`, is `operand < object`: the
// operator object stands where a token would, and `operator<` alone yields
// the result. No carrier, no `operator>`, nothing on the heap.
#define QUORBIX_DECLARE_UNARY_POSTFIX(N, ...)                                                       \
    class CQuorbixUnaryPostHelper__op_##N {                                                         \
    public:                                                                                         \
        CQuorbixUnaryPostHelper__op_##N() {}                                                        \
        CQuorbixUnaryPostHelper__op_##N(const CQuorbixUnaryPostHelper__op_##N&) = delete;           \
        CQuorbixUnaryPostHelper__op_##N& operator=(const CQuorbixUnaryPostHelper__op_##N&) = delete; \
        virtual ~CQuorbixUnaryPostHelper__op_##N() {}                                               \
    };

#define QUORBIX_UNARY_POSTFIX(R, N, T)                                                              \
    R _op_##N(T operand);                                                                           \
    inline R operator<(T operand, CQuorbixUnaryPostHelper__op_##N&&)                                \
    {                                                                                               \
        return _op_##N(operand);                                                                    \
    }
