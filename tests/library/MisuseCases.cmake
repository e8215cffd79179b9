# Every misuse of the facility that a user's code can make, each a case that
# must not compile, with the readable error that names the operator, the
# fault and the operand types at fault. Included by CMakeLists.txt, which
# checks each case in every language mode with each compiler.
include(${PROJECT_SOURCE_DIR}/tests/support/CompileCases.cmake)

quorbix_compile_case(arithmetic_after_postfix SOURCE [=[
#include "UserOperators.h"

inline double Check(double value)
{
    return value HALVED * 2; // misuse
}
]=] EXPECT misuse
    GNU [=[halved_arithmetic_right_after_the_keyword_needs_parentheses_around_the_postfix_expression<.*\[with ArithmeticOperand = int\]]=]
    CLANG [=[halved_arithmetic_right_after_the_keyword_needs_parentheses_around_the_postfix_expression<int>]=])

quorbix_compile_case(shift_after_postfix SOURCE [=[
#include "UserOperators.h"

inline double Check(double value)
{
    return value HALVED << 1; // misuse
}
]=] EXPECT misuse
    GNU [=[halved_arithmetic_right_after_the_keyword_needs_parentheses_around_the_postfix_expression<.*\[with ArithmeticOperand = int\]]=]
    CLANG [=[halved_arithmetic_right_after_the_keyword_needs_parentheses_around_the_postfix_expression<int>]=])

# The token frees the carrier at the end of the first statement, so the
# second would read freed memory.
quorbix_compile_case(carrier_kept SOURCE [=[
#include "UserOperators.h"

inline bool Check(std::string& text)
{
    auto&& carrier = (text < text::CQuorbixToken__op_starts_with());
    return carrier > "Happy"; // misuse
}
]=] EXPECT misuse
    GNU [=[starts_with_carrier_does_not_outlive_its_expression<.*\[with Left = std::__cxx11::basic_string<char>\]]=]
    CLANG [=[starts_with_carrier_does_not_outlive_its_expression<std::basic_string<char>>]=])

# A misuse inside a constant initialiser (C++20; a plain one before) stops
# as it does anywhere else.
quorbix_compile_case(constexpr_initialiser SOURCE [=[
#include "ConstexprOperators.h"

inline bool Check()
{
    QUORBIX_CONSTEXPR bool divides = 3 DIVIDES "twelve"; // misuse
    return divides;
}
]=] EXPECT misuse
    GNU [=[divides_no_declared_pair_takes_this_right_operand<.*\[with Left = int; Right = const char \[7\]\]]=]
    CLANG [=[divides_no_declared_pair_takes_this_right_operand<int, const char\[7\]>]=])

quorbix_compile_case(generic_after_per_type SOURCE [=[
#include <quorbix/operators/NamedOperator.h>

#include <vector>

namespace numbers {
QUORBIX_DECLARE_BINARY(holds)
QUORBIX_LEFT_BY_REFERENCE(holds, std::vector<int>)
QUORBIX_GENERIC_BY_REFERENCE(holds) // misuse
} // namespace numbers
]=] EXPECT misuse
    PATTERN [=[holds: declared per type already; an operator is declared either per type or generically]=])

quorbix_compile_case(per_type_after_generic SOURCE [=[
#include <quorbix/operators/NamedOperator.h>

#include <vector>

namespace numbers {
QUORBIX_DECLARE_BINARY(holds)
QUORBIX_GENERIC_BY_VALUE(holds)
QUORBIX_LEFT_BY_VALUE(holds, int) // misuse
} // namespace numbers
]=] EXPECT misuse
    PATTERN [=[holds: declared generic already; a generic operator takes no per-type declarations]=])

quorbix_compile_case(generic_arithmetic_after_postfix SOURCE [=[
#include "GenericOperators.h"

inline int Check(int value)
{
    return value TWICE * 2; // misuse
}
]=] EXPECT misuse
    GNU [=[twice_arithmetic_right_after_the_keyword_needs_parentheses_around_the_postfix_expression<.*\[with ArithmeticOperand = int\]]=]
    CLANG [=[twice_arithmetic_right_after_the_keyword_needs_parentheses_around_the_postfix_expression<int>]=])

# A body declared after its generic macro is found only through the operand
# types' namespaces, and std's is not the operator's: the message says where
# the body belongs.
quorbix_compile_case(generic_body_after_macro SOURCE [=[
#include <quorbix/operators/NamedOperator.h>

#include <algorithm>
#include <vector>

namespace numbers {
QUORBIX_DECLARE_BINARY(holds)
QUORBIX_GENERIC_BY_REFERENCE(holds)

inline bool _op_holds(const std::vector<int>& values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}
} // namespace numbers
#define HOLDS < numbers::CQuorbixToken__op_holds() >

inline bool Check(const std::vector<int>& values)
{
    return values HOLDS 3; // misuse
}
]=] EXPECT misuse
    GNU [=[holds_no__op_holds_declared_before_the_macro_takes_these_operands<.*\[with Left = const std::vector<int>; Right = int\]]=]
    CLANG [=[holds_no__op_holds_declared_before_the_macro_takes_these_operands<const std::vector<int>, int>]=])

quorbix_compile_case(generic_no_body SOURCE [=[
#include "GenericOperators.h"

#include <vector>

inline bool Check(std::vector<int>& values)
{
    return values CONTAINS "x"; // misuse
}
]=] EXPECT misuse
    GNU [=[contains_no__op_contains_declared_before_the_macro_takes_these_operands<.*\[with Left = std::vector<int>; Right = const char \[2\]\]]=]
    CLANG [=[contains_no__op_contains_declared_before_the_macro_takes_these_operands<std::vector<int>, const char\[2\]>]=])

quorbix_compile_case(generic_postfix_no_body SOURCE [=[
#include "GenericOperators.h"

#include <vector>

inline void Check(std::vector<int>& values)
{
    (void)(values TWICE); // misuse
}
]=] EXPECT misuse
    GNU [=[twice_no__op_twice_declared_before_the_macro_takes_this_operand<.*\[with Operand = std::vector<int>\]]=]
    CLANG [=[twice_no__op_twice_declared_before_the_macro_takes_this_operand<std::vector<int>>]=])

quorbix_compile_case(pair_before_left SOURCE [=[
#include <quorbix/operators/NamedOperator.h>

#include <string>

QUORBIX_DECLARE_BINARY(ends_with)
QUORBIX_PAIR_BY_REFERENCE(bool, ends_with, std::string, const char*) // misuse
QUORBIX_LEFT_BY_REFERENCE(ends_with, std::string)
]=] EXPECT misuse
    PATTERN [=[ends_with: declare the left type first, with QUORBIX_LEFT_BY_REFERENCE\(ends_with, std::string\)]=])

quorbix_compile_case(pair_of_other_kind SOURCE [=[
#include <quorbix/operators/NamedOperator.h>

QUORBIX_DECLARE_BINARY(ends_with)
QUORBIX_LEFT_BY_REFERENCE(ends_with, const char*)
QUORBIX_PAIR_BY_VALUE(bool, ends_with, const char*, const char*) // misuse
]=] EXPECT misuse
    PATTERN [=[ends_with: const char\* is declared with QUORBIX_LEFT_BY_REFERENCE, so its pairs take QUORBIX_PAIR_BY_REFERENCE; or declare it with QUORBIX_LEFT_BY_VALUE instead]=])

quorbix_compile_case(undeclared_left SOURCE [=[
#include "UserOperators.h"

inline bool Check()
{
    return 2.5 STARTS_WITH "Happy"; // misuse
}
]=] EXPECT misuse
    GNU [=[starts_with_no_declared_left_type_takes_this_left_operand<.*\[with Left = double\]]=]
    CLANG [=[starts_with_no_declared_left_type_takes_this_left_operand<double>]=])

quorbix_compile_case(undeclared_operand SOURCE [=[
#include "UserOperators.h"

inline double Check(const std::string& text)
{
    return text HALVED; // misuse
}
]=] EXPECT misuse
    GNU [=[halved_no_declared_operand_type_takes_this_operand<.*\[with Operand = const std::__cxx11::basic_string<char>\]]=]
    CLANG [=[halved_no_declared_operand_type_takes_this_operand<const std::basic_string<char>>]=])

quorbix_compile_case(undeclared_pair SOURCE [=[
#include "UserOperators.h"

inline bool Check(std::string& text)
{
    return text STARTS_WITH 42; // misuse
}
]=] EXPECT misuse
    GNU [=[starts_with_no_declared_pair_takes_this_right_operand<.*\[with Left = std::__cxx11::basic_string<char>; Right = int\]]=]
    CLANG [=[starts_with_no_declared_pair_takes_this_right_operand<std::basic_string<char>, int>]=])
