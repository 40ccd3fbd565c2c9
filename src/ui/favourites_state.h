// The program-wide favourites state, shared by the main window's bar and the
// favourites dialog.
#pragma once

#include "favourites/favourites_file.h"

#include <array>
#include <cstdint>
#include <string>

namespace telvaro {

// The state lives for the whole run; one instance, programFavourites().
struct FavouritesState {
    std::int32_t FavCount = 0;                       // entries as last loaded
    std::array<std::string, MaxFavourites> FavNames; // UTF-8 captions
    std::array<std::uint16_t, MaxFavourites> FavCodes{};
    std::string MostUsePath;   // full path of the favourites file
    bool FavChanged = false;   // raised by the dialog's OK, lowered by its Cancel
    std::int32_t SelCount = 0; // the dialog's picks since its last reset
};
FavouritesState& programFavourites();

} // namespace telvaro
