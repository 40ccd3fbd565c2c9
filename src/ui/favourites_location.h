// Where the favourites file lives.
#pragma once

#include <QString>

namespace telvaro {

// The favourites file "MostUse.Tlv": beside the program while the program's folder
// is writable (a portable copy, or the build tree), else in the user's
// configuration folder, with the same name and format (an installed copy).
QString favouritesFilePath(const QString& programDir);

} // namespace telvaro
