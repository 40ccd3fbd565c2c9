// Faults found by the fuzz targets in fuzz/, one test per fault.
#include "engine/number_text.h"

#include <gtest/gtest.h>
#include <string>

namespace telvaro {
namespace {

// A text of value zero whose scale is a multiple of 10^512 beyond the largest
// power held (10^4608) reads as zero; the remaining multiple used to index past
// the table of large powers (0 divided by whatever lay behind it: a zero text
// could come out invalid).
TEST(FuzzRegressions, ZeroWithAScaleBeyondTheLargestPowerReadsAsZero) {
    const std::string texts[] = {
        "0." + std::string(130, '0') + "e-4999",    // 10^-5129: 10 multiples of 512
        "-." + std::string(600, '0') + "E-4999",    // 10^-5599
        "0." + std::string(9000, '0'),              // 10^-9000: 17 multiples
        " 0." + std::string(4000, '0') + "e-4999 ", // 10^-8999
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 8) + "... (" + std::to_string(text.size()) + " bytes)");
        Extended value = 1;
        ASSERT_NO_THROW(value = parseValue(text, '.'));
        EXPECT_EQ(value, 0);
        EXPECT_EQ(formatGeneral(value, '.'), "0");
        EXPECT_EQ(formatScientific(value, '.'), "0.0000E+000");
    }
}

} // namespace
} // namespace telvaro
