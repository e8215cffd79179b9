// The contains operator written out by hand, piece by piece, on the mechanics
// of NamedOperator.h:
//     text CONTAINS_HARDWAY text      text CONTAINS_HARDWAY number
//     string CONTAINS_HARDWAY text    array CONTAINS_HARDWAY value
#pragma once

#include <quorbix/operators/NamedOperator.h>

#include "platform/DWordArray.h"
#include "platform/String.h"

#include <utility>

#define CONTAINS_HARDWAY < CQuorbixToken_containshardway() >

// The destructors and operator<s are marked QUORBIX_INLINE_ as the generated
// operators' are, so that g++ removes this operator's carriers as it removes
// theirs, and the two families compare as equals.

class CQuorbixToken_containshardway {
public:
    CQuorbixToken_containshardway() : m_pParam(nullptr) {}
    CQuorbixToken_containshardway(const CQuorbixToken_containshardway&) = delete;
    CQuorbixToken_containshardway& operator=(const CQuorbixToken_containshardway&) = delete;
    QUORBIX_INLINE_ ~CQuorbixToken_containshardway()
    {
        if (m_pParam != nullptr) {
            delete m_pParam;
        }
    }

    CQuorbix_param_base* m_pParam;
};

template <class T>
class CQuorbixHelper_containshardway_leftparam_T : public CQuorbix_param_base {
public:
    explicit CQuorbixHelper_containshardway_leftparam_T(T value) : m_value(value), m_ref(m_value) {}
    QUORBIX_INLINE_ ~CQuorbixHelper_containshardway_leftparam_T() override {}

    T m_value;
    T& m_ref;
};

template <class T>
class CQuorbixHelper_containshardway_leftparamref_T : public CQuorbix_param_base {
public:
    explicit CQuorbixHelper_containshardway_leftparamref_T(T& object) : m_ref(object) {}
    QUORBIX_INLINE_ ~CQuorbixHelper_containshardway_leftparamref_T() override {}

    T& m_ref;
};

// The bodies.
bool containshardway(const wchar_t* text, const wchar_t* sought);
bool containshardway(const wchar_t* text, int number);
bool containshardway(CString& string, const wchar_t* sought);
bool containshardway(CDWordArray& array, int value);

// operator<: one per left type. The token parameter binds only to the
// keyword's temporary, and that temporary receives the carrier; a token
// named and passed again with std::move gives back the one it held.
QUORBIX_INLINE_ CQuorbixHelper_containshardway_leftparam_T<const wchar_t*>&
operator<(const wchar_t* left, CQuorbixToken_containshardway&& token)
{
    auto* carrier = new CQuorbixHelper_containshardway_leftparam_T<const wchar_t*>(left);
    delete token.m_pParam;
    token.m_pParam = carrier;
    return *carrier;
}

QUORBIX_INLINE_ CQuorbixHelper_containshardway_leftparamref_T<CString>& operator<(CString& left,
                                                                                  CQuorbixToken_containshardway&& token)
{
    auto* carrier = new CQuorbixHelper_containshardway_leftparamref_T<CString>(left);
    delete token.m_pParam;
    token.m_pParam = carrier;
    return *carrier;
}

// A temporary string or array lives to the end of the full expression, as
// long as the carrier that refers to it.
QUORBIX_INLINE_ CQuorbixHelper_containshardway_leftparamref_T<CString>& operator<(CString&& left,
                                                                                  CQuorbixToken_containshardway&& token)
{
    return left < std::move(token);
}

QUORBIX_INLINE_ CQuorbixHelper_containshardway_leftparamref_T<CDWordArray>&
operator<(CDWordArray& left, CQuorbixToken_containshardway&& token)
{
    auto* carrier = new CQuorbixHelper_containshardway_leftparamref_T<CDWordArray>(left);
    delete token.m_pParam;
    token.m_pParam = carrier;
    return *carrier;
}

QUORBIX_INLINE_ CQuorbixHelper_containshardway_leftparamref_T<CDWordArray>&
operator<(CDWordArray&& left, CQuorbixToken_containshardway&& token)
{
    return left < std::move(token);
}

// operator>: one per (left, right) pair.
inline bool operator>(CQuorbixHelper_containshardway_leftparam_T<const wchar_t*>& left, const wchar_t* right)
{
    return containshardway(left.m_ref, right);
}

inline bool operator>(CQuorbixHelper_containshardway_leftparam_T<const wchar_t*>& left, int right)
{
    return containshardway(left.m_ref, right);
}

inline bool operator>(CQuorbixHelper_containshardway_leftparamref_T<CString>& left, const wchar_t* right)
{
    return containshardway(left.m_ref, right);
}

inline bool operator>(CQuorbixHelper_containshardway_leftparamref_T<CDWordArray>& left, int right)
{
    return containshardway(left.m_ref, right);
}
