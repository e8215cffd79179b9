// Operators of a user's own on standard types, declared as a user of the
// library would declare them. Standard C++11 and nothing of this project but
// the facility, so that every language mode and both compilers can take it.
#pragma once

#include "operators/NamedOperator.h"

#include <memory>
#include <string>
#include <vector>

QUORBIX_DECLARE_BINARY(starts_with)
QUORBIX_LEFT_BY_REFERENCE(starts_with, std::string)
QUORBIX_PAIR_BY_REFERENCE(bool, starts_with, std::string, const char*)
#define STARTS_WITH < CQuorbixToken__op_starts_with() >

QUORBIX_DECLARE_BINARY(holds)
QUORBIX_LEFT_BY_REFERENCE(holds, std::vector<int>)
QUORBIX_PAIR_BY_REFERENCE(bool, holds, std::vector<int>, int)
#define HOLDS < CQuorbixToken__op_holds() >

QUORBIX_DECLARE_UNARY_POSTFIX(halved)
QUORBIX_UNARY_POSTFIX(double, halved, double)
#define HALVED < CQuorbixUnaryPostHelper__op_halved()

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
#define PLUS < CQuorbixToken__op_plus() >
