// Named infix operators: `left KEYWORD right` built from `<` and `>` around a
// temporary token. Every operator declaration and every use site includes this
// header. Read top to bottom, it is the story of one evaluation.
#pragma once

#include <type_traits>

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

// The declaration facility writes every piece of a named operator but its
// bodies and its keyword (a macro cannot define a macro). For the operator
// name N the identifier is _op_N; the pieces are CQuorbixToken__op_N,
// CQuorbixHelper__op_N_leftparam_T, CQuorbixHelper__op_N_leftparamref_T and
// CQuorbixUnaryPostHelper__op_N, and the bodies are overloads of _op_N. The
// functions are inline, so the declarations can stand in a header that
// several sources read:
//
//     QUORBIX_DECLARE_BINARY(contains, CONTAINS)
//     QUORBIX_LEFT_BY_VALUE(contains, const wchar_t*)
//     QUORBIX_LEFT_BY_REFERENCE(contains, CString)
//     QUORBIX_PAIR_BY_VALUE(bool, contains, const wchar_t*, int)
//     QUORBIX_PAIR_BY_REFERENCE(bool, contains, CString, int)
//     #define CONTAINS < CQuorbixToken__op_contains() >
//
// The keyword after N is optional: misuse messages quote it, or N without it.

// The parameter base of every generated carrier. It is not the hand-written
// family's, so a generated token never owns a hand-written carrier.
class CQuorbix_parambase {
public:
    CQuorbix_parambase() = default;
    CQuorbix_parambase(const CQuorbix_parambase&) = delete;
    CQuorbix_parambase& operator=(const CQuorbix_parambase&) = delete;
    virtual ~CQuorbix_parambase() {}
};

// Steps 2 and 3: the token, and the two carriers that operator< can give it.
// Each class also holds, as a friend that only its own expressions can find,
// the overload that rejects a misuse (see the end of this header). They are
// written out, not made by a helper macro: each level of macro adds its
// expansion notes to the compiler's message.
#define QUORBIX_DECLARE_BINARY(N, ...)                                                                      \
    class CQuorbixToken__op_##N {                                                                           \
    public:                                                                                                 \
        CQuorbixToken__op_##N() : m_pParam(nullptr) {}                                                      \
        CQuorbixToken__op_##N(const CQuorbixToken__op_##N&) = delete;                                       \
        CQuorbixToken__op_##N& operator=(const CQuorbixToken__op_##N&) = delete;                            \
        ~CQuorbixToken__op_##N()                                                                            \
        {                                                                                                   \
            if (m_pParam != nullptr) {                                                                      \
                delete m_pParam;                                                                            \
            }                                                                                               \
        }                                                                                                   \
                                                                                                            \
        CQuorbix_parambase* m_pParam;                                                                       \
                                                                                                            \
        template <CQuorbixNotMisuse L>                                                                      \
            requires(!requires(CQuorbixToken__op_##N& token, L&& left) {                                    \
                QuorbixLeftProbe(token, static_cast<L&&>(left));                                            \
            })                                                                                              \
        friend CQuorbixMisuse operator<(L&&, CQuorbixToken__op_##N&&)                                       \
        {                                                                                                   \
            static_assert(kQuorbixRejected<L>,                                                              \
                          QUORBIX_FIRST_(__VA_OPT__(#__VA_ARGS__, ) #N)                                     \
                          ": no declared left type takes this left operand");                               \
            return {};                                                                                      \
        }                                                                                                   \
    };                                                                                                      \
                                                                                                            \
    template <class T>                                                                                      \
    class CQuorbixHelper__op_##N##_leftparam_T : public CQuorbix_parambase {                                \
    public:                                                                                                 \
        explicit CQuorbixHelper__op_##N##_leftparam_T(T value) : m_value(value), m_ref(m_value) {}          \
                                                                                                            \
        T m_value;                                                                                          \
        T& m_ref;                                                                                           \
                                                                                                            \
        template <CQuorbixNotMisuse U>                                                                      \
            requires(!requires(CQuorbixHelper__op_##N##_leftparam_T& left, U&& right) {                     \
                QuorbixPairProbe(left, static_cast<U&&>(right));                                            \
            })                                                                                              \
        friend CQuorbixMisuse operator>(CQuorbixHelper__op_##N##_leftparam_T&, U&&)                         \
        {                                                                                                   \
            static_assert(kQuorbixRejected<U>,                                                              \
                          QUORBIX_FIRST_(__VA_OPT__(#__VA_ARGS__, ) #N)                                     \
                          ": no declared pair takes this right operand");                                   \
            return {};                                                                                      \
        }                                                                                                   \
    };                                                                                                      \
                                                                                                            \
    template <class T>                                                                                      \
    class CQuorbixHelper__op_##N##_leftparamref_T : public CQuorbix_parambase {                             \
    public:                                                                                                 \
        explicit CQuorbixHelper__op_##N##_leftparamref_T(T& object) : m_ref(object) {}                      \
                                                                                                            \
        T& m_ref;                                                                                           \
                                                                                                            \
        template <CQuorbixNotMisuse U>                                                                      \
            requires(!requires(CQuorbixHelper__op_##N##_leftparamref_T& left, U&& right) {                  \
                QuorbixPairProbe(left, static_cast<U&&>(right));                                            \
            })                                                                                              \
        friend CQuorbixMisuse operator>(CQuorbixHelper__op_##N##_leftparamref_T&, U&&)                      \
        {                                                                                                   \
            static_assert(kQuorbixRejected<U>,                                                              \
                          QUORBIX_FIRST_(__VA_OPT__(#__VA_ARGS__, ) #N)                                     \
                          ": no declared pair takes this right operand");                                   \
            return {};                                                                                      \
        }                                                                                                   \
    };

// Step 3, operator<, once per left type. The token parameter binds only to
// the keyword's temporary, which receives the carrier once it is fully
// built. The probe beside it is never defined: it only tells the rejecting
// overload that this left type is declared.
#define QUORBIX_LEFT_BY_VALUE(N, L)                                                                         \
    void QuorbixLeftProbe(CQuorbixToken__op_##N&, L);                                                       \
    inline CQuorbixHelper__op_##N##_leftparam_T<L>& operator<(L left, CQuorbixToken__op_##N&& token)        \
    {                                                                                                       \
        auto* carrier = new CQuorbixHelper__op_##N##_leftparam_T<L>(left);                                  \
        token.m_pParam = carrier;                                                                           \
        return *carrier;                                                                                    \
    }

// A temporary left operand lives to the end of the full expression, as long
// as the carrier that refers to it, so temporaries are taken too.
#define QUORBIX_LEFT_BY_REFERENCE(N, L)                                                                     \
    void QuorbixLeftProbe(CQuorbixToken__op_##N&, L&);                                                      \
    void QuorbixLeftProbe(CQuorbixToken__op_##N&, L&&);                                                     \
    inline CQuorbixHelper__op_##N##_leftparamref_T<L>& operator<(L& left, CQuorbixToken__op_##N&& token)    \
    {                                                                                                       \
        auto* carrier = new CQuorbixHelper__op_##N##_leftparamref_T<L>(left);                               \
        token.m_pParam = carrier;                                                                           \
        return *carrier;                                                                                    \
    }                                                                                                       \
    inline CQuorbixHelper__op_##N##_leftparamref_T<L>& operator<(L&& left, CQuorbixToken__op_##N&& token)   \
    {                                                                                                       \
        return left < static_cast<CQuorbixToken__op_##N&&>(token);                                          \
    }

// Step 4, operator>, and the declaration of the body that it calls, once per
// (left, right) pair; the operator's author defines the body.
#define QUORBIX_PAIR_BY_VALUE(R, N, L, U)                                                                   \
    R _op_##N(L left, U right);                                                                             \
    void QuorbixPairProbe(CQuorbixHelper__op_##N##_leftparam_T<L>&, U);                                     \
    inline R operator>(CQuorbixHelper__op_##N##_leftparam_T<L>& left, U right)                              \
    {                                                                                                       \
        return _op_##N(left.m_ref, right);                                                                  \
    }

#define QUORBIX_PAIR_BY_REFERENCE(R, N, L, U)                                                               \
    R _op_##N(L& left, U right);                                                                            \
    void QuorbixPairProbe(CQuorbixHelper__op_##N##_leftparamref_T<L>&, U);                                  \
    inline R operator>(CQuorbixHelper__op_##N##_leftparamref_T<L>& left, U right)                           \
    {                                                                                                       \
        return _op_##N(left.m_ref, right);                                                                  \
    }

// The unary postfix shape: `operand KEYWORD` is `operand < object`. The
// operator object stands where a token would and carries nothing; one
// operator< yields the result. No carrier, no operator>, nothing on the heap.
// An arithmetic or shift operator right after the keyword would bind to the
// object before `<` could, so the object rejects each of them.
#define QUORBIX_DECLARE_UNARY_POSTFIX(N, ...)                                                               \
    class CQuorbixUnaryPostHelper__op_##N {                                                                 \
    public:                                                                                                 \
        CQuorbixUnaryPostHelper__op_##N() {}                                                                \
        CQuorbixUnaryPostHelper__op_##N(const CQuorbixUnaryPostHelper__op_##N&) = delete;                   \
        CQuorbixUnaryPostHelper__op_##N& operator=(const CQuorbixUnaryPostHelper__op_##N&) = delete;        \
        virtual ~CQuorbixUnaryPostHelper__op_##N() {}                                                       \
                                                                                                            \
        template <CQuorbixNotMisuse T>                                                                      \
            requires(!requires(CQuorbixUnaryPostHelper__op_##N& object, T&& operand) {                      \
                QuorbixOperandProbe(object, static_cast<T&&>(operand));                                     \
            })                                                                                              \
        friend CQuorbixMisuse operator<(T&&, CQuorbixUnaryPostHelper__op_##N&&)                             \
        {                                                                                                   \
            static_assert(kQuorbixRejected<T>,                                                              \
                          QUORBIX_FIRST_(__VA_OPT__(#__VA_ARGS__, ) #N)                                     \
                          ": no declared operand type takes this operand");                                 \
            return {};                                                                                      \
        }                                                                                                   \
        template <class U>                                                                                  \
        friend CQuorbixMisuse operator*(CQuorbixUnaryPostHelper__op_##N&&, U&&)                             \
        {                                                                                                   \
            static_assert(kQuorbixRejected<U>,                                                              \
                          QUORBIX_AFTER_POSTFIX_(QUORBIX_FIRST_(__VA_OPT__(#__VA_ARGS__, ) #N), *));        \
            return {};                                                                                      \
        }                                                                                                   \
        template <class U>                                                                                  \
        friend CQuorbixMisuse operator/(CQuorbixUnaryPostHelper__op_##N&&, U&&)                             \
        {                                                                                                   \
            static_assert(kQuorbixRejected<U>,                                                              \
                          QUORBIX_AFTER_POSTFIX_(QUORBIX_FIRST_(__VA_OPT__(#__VA_ARGS__, ) #N), /));        \
            return {};                                                                                      \
        }                                                                                                   \
        template <class U>                                                                                  \
        friend CQuorbixMisuse operator%(CQuorbixUnaryPostHelper__op_##N&&, U&&)                             \
        {                                                                                                   \
            static_assert(kQuorbixRejected<U>,                                                              \
                          QUORBIX_AFTER_POSTFIX_(QUORBIX_FIRST_(__VA_OPT__(#__VA_ARGS__, ) #N), %));        \
            return {};                                                                                      \
        }                                                                                                   \
        template <class U>                                                                                  \
        friend CQuorbixMisuse operator+(CQuorbixUnaryPostHelper__op_##N&&, U&&)                             \
        {                                                                                                   \
            static_assert(kQuorbixRejected<U>,                                                              \
                          QUORBIX_AFTER_POSTFIX_(QUORBIX_FIRST_(__VA_OPT__(#__VA_ARGS__, ) #N), +));        \
            return {};                                                                                      \
        }                                                                                                   \
        template <class U>                                                                                  \
        friend CQuorbixMisuse operator-(CQuorbixUnaryPostHelper__op_##N&&, U&&)                             \
        {                                                                                                   \
            static_assert(kQuorbixRejected<U>,                                                              \
                          QUORBIX_AFTER_POSTFIX_(QUORBIX_FIRST_(__VA_OPT__(#__VA_ARGS__, ) #N), -));        \
            return {};                                                                                      \
        }                                                                                                   \
        template <class U>                                                                                  \
        friend CQuorbixMisuse operator<<(CQuorbixUnaryPostHelper__op_##N&&, U&&)                            \
        {                                                                                                   \
            static_assert(kQuorbixRejected<U>,                                                              \
                          QUORBIX_AFTER_POSTFIX_(QUORBIX_FIRST_(__VA_OPT__(#__VA_ARGS__, ) #N), <<));       \
            return {};                                                                                      \
        }                                                                                                   \
        template <class U>                                                                                  \
        friend CQuorbixMisuse operator>>(CQuorbixUnaryPostHelper__op_##N&&, U&&)                            \
        {                                                                                                   \
            static_assert(kQuorbixRejected<U>,                                                              \
                          QUORBIX_AFTER_POSTFIX_(QUORBIX_FIRST_(__VA_OPT__(#__VA_ARGS__, ) #N), >>));       \
            return {};                                                                                      \
        }                                                                                                   \
    };

#define QUORBIX_UNARY_POSTFIX(R, N, T)                                                                      \
    R _op_##N(T operand);                                                                                   \
    void QuorbixOperandProbe(CQuorbixUnaryPostHelper__op_##N&, T);                                          \
    inline R operator<(T operand, CQuorbixUnaryPostHelper__op_##N&&)                                        \
    {                                                                                                       \
        return _op_##N(operand);                                                                            \
    }

// When an expression is wrong. Overload resolution alone answers a misuse
// with every candidate that it tried. Here each left-type, pair and operand
// macro also declares a probe with the parameters of its overload, and each
// class above holds a rejecting overload that is a candidate only when no
// probe is viable, that is, exactly when no declared overload is. It stops
// the compilation at one static_assert that names the keyword and the side;
// the compiler's context names the types. A valid expression never meets a
// rejecting overload, so no choice among the declared ones changes.

template <class...>
inline constexpr bool kQuorbixRejected = false;

// What a rejecting overload yields: it converts to anything, and comparisons
// and arithmetic with it yield it again, so that the rest of the expression
// compiles quietly behind the one assertion. The conversion is never
// defined: nothing that holds one gets as far as linking.
class CQuorbixMisuse {
public:
    template <class T>
    operator T() const; // NOLINT(google-explicit-constructor)

#define QUORBIX_ABSORB_(op)                                                                                 \
    template <class U>                                                                                      \
    friend CQuorbixMisuse operator op(CQuorbixMisuse, U&&)                                                  \
    {                                                                                                       \
        return {};                                                                                          \
    }                                                                                                       \
    template <class L>                                                                                      \
    friend CQuorbixMisuse operator op(L&&, CQuorbixMisuse)                                                  \
        requires(!std::is_same_v<std::remove_cvref_t<L>, CQuorbixMisuse>)                                   \
    {                                                                                                       \
        return {};                                                                                          \
    }
    QUORBIX_ABSORB_(<)
    QUORBIX_ABSORB_(>)
    QUORBIX_ABSORB_(<=)
    QUORBIX_ABSORB_(>=)
    QUORBIX_ABSORB_(==)
    QUORBIX_ABSORB_(!=)
    QUORBIX_ABSORB_(+)
    QUORBIX_ABSORB_(-)
    QUORBIX_ABSORB_(*)
    QUORBIX_ABSORB_(/)
    QUORBIX_ABSORB_(%)
    QUORBIX_ABSORB_(<<)
    QUORBIX_ABSORB_(>>)
#undef QUORBIX_ABSORB_
};

template <class T>
concept CQuorbixNotMisuse = !std::is_same_v<std::remove_cvref_t<T>, CQuorbixMisuse>;

// The keyword as misuse messages quote it is the declare macro's second
// argument, stringized there before a keyword macro could expand it, or else
// the operator name: QUORBIX_FIRST_(__VA_OPT__(#__VA_ARGS__, ) #N).
#define QUORBIX_FIRST_(first, ...) first

#define QUORBIX_AFTER_POSTFIX_(keyword, op)                                                                 \
    keyword ": " #op " right after the keyword applies to the operator object, not to the result; "         \
    "write (x " keyword ") " #op " 2"
