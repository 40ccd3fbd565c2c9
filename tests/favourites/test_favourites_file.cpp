// The favourites file: every reading rule, the exact bytes written, code page 949.
#include "catalogue/catalogue.h"
#include "errors/errors.h"
#include "favourites/cp949.h"
#include "favourites/favourites_file.h"
#include "favourites_fixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

using namespace telvaro;
using namespace std::string_literals;
using namespace telvaro::test;

namespace {

// The five default favourites as the dialog would write them: 50 bytes.
const std::string DefaultsFile =
    "\x35\x0D\x0A\xC3\xBC\xC0\xFB\x0D\x0A\x33\x0D\x0A\xC0\xAF\xB7\xAE\x0D\x0A\x34\x0D\x0A\xC1\xFA"
    "\xB7\xAE\x0D\x0A\x37\x0D\x0A\xBE\xD0\xB7\xC2\x0D\x0A\x31\x32\x0D\x0A\xBF\xC2\xB5\xB5\x0D\x0A"
    "\x31\x35\x0D\x0A"s;

std::vector<FavouriteEntry> defaults() {
    std::vector<FavouriteEntry> entries;
    for (int i = 0; i < DefaultFavouriteCount; ++i)
        entries.push_back({std::string(defaultFavouriteNames()[i]),
                           static_cast<std::uint16_t>(defaultFavouriteCodes()[i])});
    return entries;
}

std::string readError(const std::string& bytes) {
    try {
        parseFavourites(bytes);
    } catch (const InOutError& e) {
        return e.what();
    }
    return "(read)";
}

} // namespace

TEST(FavouritesFile, DefaultsAreFiftyBytes) {
    ASSERT_EQ(DefaultsFile.size(), 50u);
    EXPECT_EQ(encodeFavourites(defaults()), DefaultsFile);
    EXPECT_EQ(describe(parseFavourites(DefaultsFile)), describe(defaults()));
}

TEST(FavouritesFile, ReadingRules) {
    const struct {
        std::string bytes;
        std::string entries;
    } cases[] = {
        {"", ""},
        {"0\r\n", ""},
        {"-3\r\n\xC3\xBC\xC0\xFB\r\n3\r\n", ""},
        {"   \r\n\r\n", ""},
        // A count followed by a blank and a word reads as the count.
        {"1 entries\r\nA\r\n7\r\n", "[A|7]"},
        // Fewer entries than the count: empty names and code 0.
        {"2\r\nA\r\n3\r\n", "[A|3][|0]"},
        {"3\r\nA\r\n", "[A|0][|0][|0]"},
        // Blanks around a name are kept.
        {"1\r\n  A b  \r\n5\r\n", "[  A b  |5]"},
        // An empty line between a name and its code is skipped while reading the code.
        {"1\r\nA\r\n\r\n7\r\n", "[A|7]"},
        // The code line: 7, a blank, a word.
        {"1\r\nA\r\n7 kg\r\n", "[A|7]"},
        {"1\r\nA\r\n\t 7\t\r\n", "[A|7]"},
        // Codes keep their low 16 bits.
        {"2\r\nA\r\n-1\r\nB\r\n70000\r\n", "[A|65535][B|4464]"},
        {"1\r\nA\r\n0\r\n", "[A|0]"},
        {"1\r\nA\r\n+12\r\n", "[A|12]"},
        // A lone LF does not end a line; CR alone does. After the count the rest of
        // its line is skipped, "\nA" included.
        {"1\nA\r\n2\r\n", "[2|0]"},
        {"1\r\nA\nB\r\n2\r\n", "[A\nB|2]"},
        {"1\rA\r2\r", "[A|2]"},
        {"1\r\n\n\r\n2\r\n", "[\n|2]"},
        // No line end at the end of the file.
        {"1\r\nA\r\n9", "[A|9]"},
        {"1\r\nA", "[A|0]"},
        // An empty name line.
        {"2\r\n\r\n3\r\nB\r\n4\r\n", "[|3][B|4]"},
        // The first 12 of a larger count.
        {"13\r\n" +
             [] {
                 std::string s;
                 for (int i = 1; i <= 13; ++i)
                     s += "N" + std::to_string(i) + "\r\n" + std::to_string(i) + "\r\n";
                 return s;
             }(),
         "[N1|1][N2|2][N3|3][N4|4][N5|5][N6|6][N7|7][N8|8][N9|9][N10|10][N11|11][N12|12]"},
        {"2147483647\r\nA\r\n1\r\n", "[A|1][|0][|0][|0][|0][|0][|0][|0][|0][|0][|0][|0]"},
        // Bytes that are not code page 949 show as replacement characters.
        {"1\r\n\xFF\xC3\r\n1\r\n", "[\xEF\xBF\xBD\xEF\xBF\xBD|1]"},
        {"1\r\n\x80"
         "A\r\n1\r\n",
         "[\xEF\xBF\xBD"
         "A|1]"},
        {"1\r\n\xC3\r\n1\r\n", "[\xEF\xBF\xBD|1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(describe(parseFavourites(c.bytes)), c.entries);
    }
}

TEST(FavouritesFile, MalformedNumbersStopTheReading) {
    const std::string cases[] = {
        "x\r\n",
        "5x\r\n",
        "1\r\nA\r\n7kg\r\n",
        "1\r\nA\r\n--1\r\n",
        "1\r\nA\r\n+-1\r\n",
        "1\r\nA\r\n-\r\n",
        "1\r\nA\r\n0x10\r\n",
        "1\r\nA\r\n$10\r\n",
        "1\r\nA\r\n1.5\r\n",
        "2147483648\r\n",
        "1\r\nA\r\n99999999999999999999999\r\n",
        "\xC3\xBC\r\n",
    };
    for (const std::string& bytes : cases)
        EXPECT_EQ(readError(bytes), "Invalid numeric input") << bytes;
    EXPECT_EQ(describe(parseFavourites("-2147483648\r\n")), "");
}

TEST(FavouritesFile, WritesEveryEntryInCodePage949) {
    std::vector<FavouriteEntry> entries;
    for (std::size_t i = 0; i < measureListNames().size(); ++i)
        entries.push_back({std::string(measureListNames()[i]), measureListCodes()[i]});
    const std::string bytes = encodeFavourites(entries);
    EXPECT_EQ(bytes.substr(0, bytes.find('\r')), std::to_string(measureListNames().size()));
    EXPECT_EQ(bytes.find('?'), std::string::npos) << "every name is encodable";
    // Read back, the first 12 come out as written.
    entries.resize(12);
    EXPECT_EQ(describe(parseFavourites(bytes)), describe(entries));

    const std::vector<FavouriteEntry> three = {{"체적", 3}, {"질량", 7}, {"온도", 15}};
    EXPECT_EQ(encodeFavourites(three),
              "3\r\n\xC3\xBC\xC0\xFB\r\n3\r\n\xC1\xFA\xB7\xAE\r\n7\r\n\xBF\xC2\xB5\xB5\r\n15\r\n");
    EXPECT_EQ(encodeFavourites({}), "0\r\n");
    EXPECT_EQ(encodeFavourites({{"x", 65535}}), "1\r\nx\r\n65535\r\n");
}

TEST(FavouritesFile, CodePage949Characters) {
    EXPECT_EQ(utf8ToCp949("²³μ"), "\xA9\xF7\xA9\xF8\xA5\xEC");
    EXPECT_EQ(cp949ToUtf8("\xA9\xF7\xA9\xF8\xA5\xEC\xA1\xC9\xA2\xB5\xA5\xC4"), "²³μ℃℉Δ");
    EXPECT_EQ(cp949ToUtf8("\xA5\xF3\xA5\xF0\xA5\xF2\xA9\xF9"), "τπσ⁴");
    EXPECT_EQ(cp949ToUtf8("abc"), "abc");
    EXPECT_EQ(utf8ToCp949("\xFF"), "?");
}

TEST(FavouritesFile, LoadsFromDisk) {
    const TempFolder folder("favourites");
    const std::filesystem::path& dir = folder.path;
    const std::string path = (dir / "MostUse.Tlv").string();
    std::vector<FavouriteEntry> entries{{"kept", 1}};

    EXPECT_FALSE(loadFavouritesFile(path, entries)) << "no file";
    EXPECT_EQ(entries.size(), 1u) << "untouched when there is no file";

    std::filesystem::create_directory(path);
    EXPECT_FALSE(loadFavouritesFile(path, entries)) << "a directory is no favourites file";
    std::filesystem::remove(path);

    std::ofstream(path, std::ios::binary) << DefaultsFile;
    ASSERT_TRUE(loadFavouritesFile(path, entries));
    EXPECT_EQ(describe(entries), describe(defaults()));

    std::ofstream(path, std::ios::binary) << "1\r\nA\r\n7kg\r\n";
    try {
        loadFavouritesFile(path, entries);
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "Invalid numeric input");
    }

    if (::geteuid() != 0) { // root reads every file whatever its mode
        std::filesystem::permissions(path, std::filesystem::perms::none);
        try {
            loadFavouritesFile(path, entries);
            ADD_FAILURE() << "no error";
        } catch (const InOutError& e) {
            EXPECT_STREQ(e.what(), "File access denied");
        }
    }
}
