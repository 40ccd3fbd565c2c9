// The arithmetic of every conversion: IEEE 754 double-extended (80-bit), round to
// nearest, ties to even, each operation rounded on its own.
#pragma once

#include <cfloat>
#include <limits>

namespace telvaro {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the converter needs the x87 80-bit extended format (64-bit significand)");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384);
static_assert(std::numeric_limits<double>::digits == 53);
// Every double intermediate must really be a double, not an extended value that
// the compiler keeps in a wider register.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must not carry excess precision");

} // namespace telvaro
