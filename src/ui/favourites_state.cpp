/*
 * Builds the shared state on first use and returns it by reference.
 */
#include "favourites_state.h"

namespace telvaro {

FavouritesState& programFavourites() {
    static FavouritesState state;
    return state;
}

} // namespace telvaro
