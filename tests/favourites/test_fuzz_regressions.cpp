// Faults in the favourites file found by the fuzz target fuzz/fuzz_favourites.cpp,
// one test per fault.
#include "errors/errors.h"
#include "favourites/cp949.h"
#include "favourites/favourites_file.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace telvaro {
namespace {

// A character that code page 949 lacks is written as one "?", whatever the length
// of its UTF-8 form; it used to give one "?" per byte (U+FFFD came out as "???").
TEST(FuzzRegressions, CharacterMissingFromCodePage949IsWrittenAsOneQuestionMark) {
    struct Case {
        const char* utf8;
        const char* cp949;
    };
    const Case cases[] = {
        {"\xEF\xBF\xBD", "?"},                     // U+FFFD, three bytes
        {"a\xF0\x9F\x98\x80z", "a?z"},             // U+1F600, four bytes
        {"\xC4\x80", "?"},                         // U+0100, two bytes
        {"\xEC\xB2\xB4\xEF\xBF\xBD", "\xC3\xBC?"}, // "체" then U+FFFD
        {"\xFF\x80", "??"},                        // not UTF-8: one "?" per byte
        {"\xE3\x80", "??"},                        // a character cut short
        {"\xEF\xBF\xBD\xEF\xBF\xBD", "??"},        // two in a row
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8ToCp949(c.utf8), c.cp949) << c.utf8;
}

// Bytes of a name that are not code page 949 read as U+FFFD each; written again,
// the file holds one "?" for each of them and reads back to the same entries
// otherwise.
TEST(FuzzRegressions, NameWithBytesOutsideCodePage949SurvivesWritingAsQuestionMarks) {
    const std::vector<FavouriteEntry> read = parseFavourites("1\r\n\xFF\x80\xC3\xBC\r\n7\r\n");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Name, "\xEF\xBF\xBD\xEF\xBF\xBD\xEC\xB2\xB4");
    EXPECT_EQ(encodeFavourites(read), "1\r\n??\xC3\xBC\r\n7\r\n");
}

// A count or code with more leading zeros than the reader keeps room for is still
// the decimal integer it spells; it used to stop the reading with "Invalid numeric
// input". Only the zeros are free: a number too large stays invalid.
TEST(FuzzRegressions, LeadingZerosOfAnyLengthDoNotCountAgainstTheNumber) {
    const std::string zeros(40, '0');
    const std::vector<FavouriteEntry> read =
        parseFavourites(zeros + "2\r\nA\r\n" + zeros + "7\r\nB\r\n-" + zeros + "1\r\n");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].Code, 7);
    EXPECT_EQ(read[1].Code, 65535);
    EXPECT_EQ(parseFavourites("+" + zeros + "\r\n").size(), 0u);
    EXPECT_EQ(parseFavourites(zeros + "\r\n").size(), 0u);

    const std::string invalid[] = {
        zeros + "2147483648\r\n", // beyond 32 bits
        zeros + "x\r\n",          "0+5\r\n", "00-5\r\n", "+" + zeros + "+1\r\n",
    };
    for (const std::string& bytes : invalid) {
        SCOPED_TRACE(bytes);
        EXPECT_THROW(parseFavourites(bytes), InOutError);
    }
}

} // namespace
} // namespace telvaro
