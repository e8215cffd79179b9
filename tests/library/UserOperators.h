// Operators of a user's own on standard types, declared as a user of the
// library would declare them: in namespaces of the user's, in a header that
// two translation units include. Standard C++11 and nothing of this project
// but the facility, so that every language mode and both compilers take it.
#pragma once

#include <quorbix/operators/NamedOperator.h>

#include <memory>
#include <string>
#include <vector>

namespace text {
QUORBIX_DECLARE_BINARY(starts_with)
QUORBIX_LEFT_BY_REFERENCE(starts_with, std::string)
QUORBIX_PAIR_BY_REFERENCE(bool, starts_with, std::string, const char*)
} // namespace text
#define STARTS_WITH < text::CQuorbixToken__op_starts_with() >

namespace numbers {
QUORBIX_DECLARE_BINARY(holds)
QUORBIX_LEFT_BY_REFERENCE(holds, std::vector<int>)
QUORBIX_PAIR_BY_REFERENCE(bool, holds, std::vector<int>, int)

QUORBIX_DECLARE_UNARY_POSTFIX(halved)
QUORBIX_UNARY_POSTFIX(double, halved, double)

// A class taken by value, which counts its copies, and a move-only one.
class Tally {
public:
    explicit Tally(int count) : m_count(count) {}
    Tally(const Tally& other) : m_count(other.m_count) { ++s_copies; }
    Tally(Tally&& other) noexcept : m_count(other.m_count) {}
    Tally& operator=(const Tally&) = delete;

    int m_count;
    static int s_copies;
};

using OwnedNumber = std::unique_ptr<int>;

QUORBIX_DECLARE_BINARY(plus)
QUORBIX_LEFT_BY_VALUE(plus, Tally)
QUORBIX_LEFT_BY_VALUE(plus, OwnedNumber)
QUORBIX_PAIR_BY_VALUE(int, plus, Tally, int)
QUORBIX_PAIR_BY_VALUE(int, plus, OwnedNumber, int)

// A left operand of a const class type, declared as the type it is.
QUORBIX_DECLARE_BINARY(at_least)
QUORBIX_LEFT_BY_REFERENCE(at_least, const std::vector<int>)
QUORBIX_PAIR_BY_REFERENCE(bool, at_least, const std::vector<int>, std::size_t)
} // namespace numbers
#define HOLDS < numbers::CQuorbixToken__op_holds() >
#define HALVED < numbers::CQuorbixUnaryPostHelper__op_halved()
#define PLUS < numbers::CQuorbixToken__op_plus() >
#define AT_LEAST < numbers::CQuorbixToken__op_at_least() >

// The other translation unit's use of the same operators.
bool StartsWithInOtherUnit(std::string& text, const char* prefix);
