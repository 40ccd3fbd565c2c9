// Where the favourites file lives.
#pragma once

#include <string>
#include <string_view>

namespace telvaro {

inline constexpr std::string_view FavouritesFileName = "MostUse.Tlv";
// The program's folder in the user's configuration folder, whatever the name of
// the program's file.
inline constexpr std::string_view ConfigFolderName = "telvaro";
// Installed beside the program by `cmake --install` (and so by the package): its
// presence tells an installed copy from a portable one or the build tree.
inline constexpr std::string_view InstalledMarkerName = "telvaro.installed";

// The user's configuration folder as the XDG base-directory rules give it:
// $XDG_CONFIG_HOME when it is an absolute path (a relative one is ignored), else
// $HOME/.config. Where HOME is unset, empty or relative, the home folder of the
// user's entry in the password database stands in for it. Empty when there is
// no home folder at all.
std::string userConfigHome();

// The favourites file "MostUse.Tlv". An installed copy keeps it in the user's
// configuration folder ($XDG_CONFIG_HOME/telvaro/, by default
// ~/.config/telvaro/), for every user, the superuser included, and never writes
// into its installation. A portable copy or the build tree keeps it beside the
// program while files can be created there, else in the configuration folder
// too. Empty when it belongs in the configuration folder and there is none.
std::string favouritesFilePath(const std::string& programDir);

} // namespace telvaro
