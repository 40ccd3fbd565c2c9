// The search service on the session bus: org.gnome.Shell.SearchProvider2 and
// org.kde.krunner1 on one object of one name, over GLib's GDBus. It answers from
// answersFor() and quits after a while without a call.
#pragma once

#include <string>

namespace telvaro::search {

inline constexpr const char* BusName = "org.telvaro.telvaro.SearchProvider";
inline constexpr const char* ObjectPath = "/org/telvaro/telvaro/SearchProvider";

// The icon of every row: the program's icon in the icon theme.
inline constexpr const char* IconName = "org.telvaro.telvaro";

// KRunner's actions of every row.
inline constexpr const char* CopyNumberAction = "copy-number";
inline constexpr const char* OpenAction = "open";

struct ServiceOptions {
    unsigned idleSeconds = 20;   // quits after this long without a call
    std::string windowProgram;   // the window program, started to show a conversion
    char decimalSeparator = '.'; // the user's locale's
};

// Owns the name and serves until idle for options.idleSeconds (then gives the
// name back and answers what reached it meanwhile), the name is lost or the bus
// goes away. Returns the exit status.
int runService(const ServiceOptions& options);

} // namespace telvaro::search
