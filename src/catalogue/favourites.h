// The favourite measures: the program-wide state shared by the main window's bar
// and the favourites dialog, and the favourites file.
//
// File format (code page 949, every line ended by CR LF): the number of entries,
// then per entry a name line and a code line. Integers are plain decimal.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace telvaro {

inline constexpr int MaxFavourites = 12;

// The state lives for the whole run; one instance, programFavourites().
struct FavouritesState {
    std::int32_t FavCount = 0;                       // entries as last loaded
    std::array<std::string, MaxFavourites> FavNames; // UTF-8 captions
    std::array<std::uint16_t, MaxFavourites> FavCodes{};
    std::string MostUsePath;   // full path of the favourites file
    bool FavChanged = false;   // raised by the dialog's OK, lowered by its Cancel
    std::int32_t SelCount = 0; // picks in the dialog since its last reset
};
FavouritesState& programFavourites();

// A file error, carrying the text the error report shows ("Invalid numeric input",
// "File access denied", ...).
class InOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The report text of an operating-system error number.
std::string ioErrorText(int errnum);

struct FavouriteEntry {
    std::string Name; // UTF-8; bytes that are not code page 949 become U+FFFD
    std::uint16_t Code;
};

// Reads the bytes of a favourites file. A count of 0 or less gives no entry; a
// count above 12 reads the first 12 entries; a file that ends early gives empty
// names and code 0. Throws InOutError("Invalid numeric input") for a count or code
// that is not a decimal integer.
std::vector<FavouriteEntry> parseFavourites(std::string_view bytes);

// Reads the file at path. Returns false, touching nothing, when no regular file is
// there; throws InOutError when it cannot be read or is malformed.
bool loadFavouritesFile(const std::string& path, std::vector<FavouriteEntry>& entries);

// The bytes of a favourites file holding the given entries, in order.
std::string encodeFavourites(const std::vector<FavouriteEntry>& entries);

// Code page 949 <-> UTF-8.
std::string cp949ToUtf8(std::string_view bytes);
std::string utf8ToCp949(std::string_view text);

} // namespace telvaro
