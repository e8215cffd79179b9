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
