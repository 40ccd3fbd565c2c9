// The favourites file "MostUse.Tlv": reading, writing, and its exact bytes.
//
// File format (code page 949, every line ended by CR LF): the number of entries,
// then per entry a name line and a code line. Integers are plain decimal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace telvaro {

inline constexpr int MaxFavourites = 12;

// The reader takes at most this prefix of a favourites file (256 KiB) and treats
// the rest as absent: a file the program writes holds at most 12 short entries,
// a few hundred bytes, and a file of any size reads in the time of a small one.
inline constexpr std::size_t FavouritesReadLimit = 256 * 1024;

struct FavouriteEntry {
    std::string Name; // UTF-8; bytes that are not code page 949 become U+FFFD
    std::uint16_t Code;
};

// Reads the bytes of a favourites file, the first FavouritesReadLimit of them. A count of 0 or less
// gives no entry; a count above 12 reads the first 12 entries; a file that ends early gives empty
// names and code 0. Throws InOutError("Invalid numeric input") for a count or code
// that is not a decimal integer.
std::vector<FavouriteEntry> parseFavourites(std::string_view bytes);

// Reads the file at path. Returns false, touching nothing, when no regular file is
// there, or only a link that followOwnLinks() refuses; throws InOutError when it
// cannot be read or is malformed.
bool loadFavouritesFile(const std::string& path, std::vector<FavouriteEntry>& entries);

// The bytes of a favourites file holding the given entries, in order.
std::string encodeFavourites(const std::vector<FavouriteEntry>& entries);

// Replaces the file at path with one holding the entries, atomically (see
// replaceFileAtomically); throws InOutError when it cannot.
void saveFavouritesFile(const std::string& path, const std::vector<FavouriteEntry>& entries);

} // namespace telvaro
