// The extended arithmetic itself, on whichever type Extended is: the roundings at
// the edges of the format that every result of the engine rests on. Each expected
// value is exact, written as an integer times a power of two.
#include "engine/extended.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace telvaro;

namespace {

// significand × 2^exponent, exact for every value used here.
Extended exact(std::uint64_t significand, int exponent) {
    // A 64-bit significand converts to Extended without rounding, and a power of two moves only
    // the exponent. The result stays exact as long as no set bit falls below 2^-16445, which is
    // why the largest subnormal is given as the 63 bits AllOnes >> 1 at that exponent.
    return scaleByPowerOfTwo(static_cast<Extended>(significand), exponent);
}

const Extended DenormMin = std::numeric_limits<Extended>::denorm_min();
const Extended Min = std::numeric_limits<Extended>::min();
const Extended Max = std::numeric_limits<Extended>::max();
const Extended Infinity = std::numeric_limits<Extended>::infinity();
constexpr std::uint64_t AllOnes = ~std::uint64_t{0};

// The same bits: equal, and zeros of the same sign.
::testing::AssertionResult sameValue(Extended actual, Extended expected) {
    // The operator == takes +0 and -0 as equal, so the signs are compared too; the cases that
    // underflow to -0 depend on it. A NaN fails here even against another NaN.
    if (actual == expected && signBit(actual) == signBit(expected))
        return ::testing::AssertionSuccess();
    // The values are printed through double: those beyond its range appear as infinity or zero,
    // and neighbours in the last extended bit look alike. The text each table passes along tells
    // such failures apart.
    return ::testing::AssertionFailure()
           << static_cast<double>(actual) << " (sign " << signBit(actual) << ") instead of "
           << static_cast<double>(expected) << " (sign " << signBit(expected) << ")";
}

} // namespace

TEST(Extended, FormatLimits) {
    EXPECT_EQ(std::numeric_limits<Extended>::digits, 64);
    EXPECT_EQ(std::numeric_limits<Extended>::max_exponent, 16384);
    // The limits count the exponent for a significand in [0.5, 1), so -16381 stands for a smallest
    // normal value of 2^-16382. The 63 bits below its leading bit then reach down to 2^-16445, the
    // smallest subnormal.
    EXPECT_EQ(std::numeric_limits<Extended>::min_exponent, -16381);
    EXPECT_TRUE(sameValue(DenormMin, exact(1, -16445)));
    EXPECT_TRUE(sameValue(Min, exact(1, -16382)));
    EXPECT_TRUE(sameValue(Max, exact(AllOnes, 16384 - 64)));
    EXPECT_TRUE(sameValue(std::numeric_limits<Extended>::epsilon(), exact(1, -63)));
    EXPECT_FALSE(isFinite(Infinity));
    EXPECT_TRUE(isFinite(Max));
}

// Just above one the last place is 2^-63, so adding 2^-64 is a tie. 1 + 3 × 2^-64 lies halfway
// between the significands 2^63 + 1 and 2^63 + 2 and goes to the even one. The sum 2^-64 + 2^-100
// is formed first, and exactly, so that a single rounding sees the part above the tie. (2^63 + 1)²
// is 2^63 × (2^63 + 2) + 1, and the final 1 is rounded off.
TEST(Extended, OperationsRoundToNearestTiesToEven) {
    const struct {
        const char* what;
        Extended result, expected;
    } cases[] = {
        // Halfway between two neighbours near one: to the even significand.
        {"1 + 2^-64", Extended(1) + exact(1, -64), Extended(1)},
        {"1 + 3 × 2^-64", Extended(1) + exact(3, -64), exact((1ULL << 63) + 2, -63)},
        {"1 + 2^-64 + 2^-100 (above the tie)", Extended(1) + (exact(1, -64) + exact(1, -100)),
         exact((1ULL << 63) + 1, -63)},
        {"(2^64 - 1) + 0.5", exact(AllOnes, 0) + exact(1, -1), exact(1, 64)},
        {"1 / 3", Extended(1) / 3, exact(0xAAAAAAAAAAAAAAABULL, -65)},
        {"2 / 3", Extended(2) / 3, exact(0xAAAAAAAAAAAAAAABULL, -64)},
        {"(2^63 + 1) × (2^63 + 1)", exact((1ULL << 63) + 1, 0) * exact((1ULL << 63) + 1, 0),
         exact((1ULL << 63) + 2, 63)},
        {"-(1 + 2^-64)", -exact(1, 0) - exact(1, -64), -Extended(1)},
        {"1 - 1 is +0", Extended(1) - Extended(1), Extended(0)},
        {"-0 + 0 is +0", -Extended(0) + Extended(0), Extended(0)},
        {"-0 × 5 is -0", -Extended(0) * 5, -Extended(0)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(sameValue(c.result, c.expected)) << c.what;
}

// Subnormals have the fixed spacing 2^-16445, so ties are counted in that unit: 3/2 and 5/2 both
// give 2. The smallest normal value is 2^63 units; times 1 - 2^-64 it is 2^63 - 1/2, a tie that
// returns to the even 2^63. At the top the last unit of Max is 2^16320, and adding half of it is
// enough to reach infinity.
TEST(Extended, GradualUnderflowAndOverflow) {
    const struct {
        const char* what;
        Extended result, expected;
    } cases[] = {
        {"smallest subnormal / 2: tie to zero", DenormMin / 2, Extended(0)},
        {"-smallest subnormal / 2: tie to -0", -DenormMin / 2, -Extended(0)},
        {"3 × smallest subnormal / 2: tie to 2", DenormMin * 3 / 2, exact(2, -16445)},
        {"5 × smallest subnormal / 2: tie to 2", DenormMin * 5 / 2, exact(2, -16445)},
        {"smallest subnormal × 0.75: up to 1", DenormMin * exact(3, -2), DenormMin},
        {"smallest normal - smallest subnormal", Min - DenormMin, exact(AllOnes >> 1, -16445)},
        {"smallest normal / 3", Min / 3, exact(0x2AAAAAAAAAAAAAAB, -16445)},
        {"smallest normal × (1 - 2^-64)", Min * exact(AllOnes, -64), Min},
        {"largest subnormal + smallest subnormal", exact(AllOnes >> 1, -16445) + DenormMin, Min},
        {"tiny × tiny is 0", exact(1, -10000) * exact(1, -10000), Extended(0)},
        {"largest × 2 overflows", Max * 2, Infinity},
        {"largest + half its last unit: tie to the even infinity", Max + exact(1, 16384 - 65),
         Infinity},
        {"largest + less than half its last unit", Max + exact(1, 16384 - 66), Max},
        {"-largest - largest", -Max - Max, -Infinity},
        {"1 / smallest subnormal overflows", Extended(1) / DenormMin, Infinity},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(sameValue(c.result, c.expected)) << c.what;
}

TEST(Extended, ConversionsToDoubleAndIntegers) {
    // A double near one has the last place 2^-52, so 2^-53 is a tie. In the third case a lone bit
    // at 2^-63 lies above the tie and must still push the result up; dropping it early would give
    // 1.
    const struct {
        const char* what;
        Extended value;
        double expected;
    } toDouble[] = {
        {"1 + 2^-53: tie to 1", exact((1ULL << 53) + 1, -53), 1.0},
        {"1 + 3 × 2^-53: tie up", exact((1ULL << 53) + 3, -53), 1.0 + 0x1p-51},
        {"1 + 2^-53 + 2^-63: above the tie", exact((1ULL << 63) + (1ULL << 10) + 1, -63),
         1.0 + 0x1p-52},
        {"1.5 × the smallest subnormal double: tie to 2", exact(3, -1075), 0x1p-1073},
        {"below half the smallest subnormal double", exact(AllOnes, -1075 - 64), 0.0},
        {"the largest double", static_cast<Extended>(std::numeric_limits<double>::max()),
         std::numeric_limits<double>::max()},
        {"2^1024: infinite", exact(1, 1024), std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : toDouble)
        EXPECT_EQ(static_cast<double>(c.value), c.expected) << c.what;

    // Halves go to the even integer: 2.5 gives 2, 3.5 gives 4. (2^62 + 1) / 2 is 2^61 + 0.5, a tie
    // that needs 63 significant bits, so a detour through double would lose it.
    const struct {
        Extended value;
        std::int64_t expected;
    } toInteger[] = {
        {exact(5, -1), 2},
        {exact(7, -1), 4},
        {-exact(5, -1), -2},
        {exact(1, -1), 0},
        {exact(3, -2), 1},
        {-exact(3, -2), -1},
        {exact(AllOnes >> 1, 0), INT64_MAX},
        {-exact(1, 63), INT64_MIN},
        {exact((1ULL << 62) + 1, -1), std::int64_t{1} << 61},
    };
    for (const auto& c : toInteger)
        EXPECT_EQ(roundToInteger(c.value), c.expected) << static_cast<double>(c.value);

    // All 64 bits of an unsigned integer fit the significand, so nothing is rounded. The smallest
    // subnormal double is an ordinary normal value here, as 2^-1074 is far above 2^-16382.
    EXPECT_TRUE(sameValue(static_cast<Extended>(std::uint64_t{AllOnes}), exact(AllOnes, 0)));
    EXPECT_TRUE(sameValue(static_cast<Extended>(INT64_MIN), -exact(1, 63)));
    EXPECT_TRUE(sameValue(static_cast<Extended>(0x1p-1074), exact(1, -1074)));
    EXPECT_TRUE(sameValue(static_cast<Extended>(-0.0), -Extended(0)));
}

TEST(Extended, Neighbours) {
    EXPECT_TRUE(sameValue(nextAfter(Extended(1), Extended(2)), exact((1ULL << 63) + 1, -63)));
    // Below a power of two the spacing halves, so the step down from one is 2^-64, while the step
    // up is 2^-63.
    EXPECT_TRUE(sameValue(nextAfter(Extended(1), Extended(0)), exact(AllOnes, -64)));
    EXPECT_TRUE(sameValue(nextAfter(Extended(0), Extended(1)), DenormMin));
    EXPECT_TRUE(sameValue(nextAfter(Extended(0), Extended(-1)), -DenormMin));
    // The largest subnormal, 2^63 - 1 units of 2^-16445, and Min, 2^63 units, are adjacent; the
    // step must cross this border in both directions.
    EXPECT_TRUE(sameValue(nextAfter(Min, Extended(0)), exact(AllOnes >> 1, -16445)));
    EXPECT_TRUE(sameValue(nextAfter(exact(AllOnes >> 1, -16445), Extended(1)), Min));
    EXPECT_TRUE(sameValue(nextAfter(DenormMin, Extended(0)), Extended(0)));
    EXPECT_TRUE(sameValue(nextAfter(Max, Infinity), Infinity));
    EXPECT_TRUE(sameValue(nextAfter(Infinity, Extended(0)), Max));
    EXPECT_TRUE(sameValue(nextAfter(-exact(1, 5), Extended(0)), -exact(AllOnes, 5 - 64)));
}

TEST(Extended, Comparisons) {
    const Extended NaN = Infinity - Infinity;
    EXPECT_FALSE(NaN == NaN);
    EXPECT_FALSE(NaN < Extended(1));
    // With a NaN both < and >= are false, so >= cannot be written as the negation of <.
    EXPECT_FALSE(NaN >= Extended(1));
    EXPECT_TRUE(Extended(0) == -Extended(0));
    EXPECT_TRUE(-Infinity < -Max);
    EXPECT_TRUE(-Max < -Extended(1));
    EXPECT_TRUE(-DenormMin < Extended(0));
    EXPECT_TRUE(DenormMin < Min);
    EXPECT_TRUE(Max < Infinity);
    // The operands are 1.5 and 1.25: the larger value has the smaller integer significand, so the
    // exponents must count. For the negative pair the order reverses.
    EXPECT_TRUE(exact(3, -1) > exact(5, -2));
    EXPECT_TRUE(-exact(3, -1) < -exact(5, -2));
    // The exponent e places the value in [2^(e-1), 2^e), the convention of min_exponent: 1.5 gives
    // 1, and Min gives -16381.
    EXPECT_EQ(binaryExponent(exact(3, -1)), 1);
    EXPECT_EQ(binaryExponent(Min), -16381);
    EXPECT_TRUE(sameValue(absolute(-exact(3, 7)), exact(3, 7)));
}
