// Which file a favourites path leads to, where others may plant links.
#pragma once

#include <string>
#include <sys/stat.h>

namespace telvaro {

struct LinkedFile {
    enum Kind {
        Missing, // nothing there (or the path's folder cannot be searched)
        Refused, // a link the user may not follow
        Present, // path names what is there, described by info
    };
    Kind kind = Missing;
    std::string path; // the file itself, after every link
    struct stat info {};
};

// Follows the links at path the way a save may: only when every link on the way
// belongs to the user (the effective user id) and the last leads to a regular
// file of theirs. A dangling link, or one to a folder, a FIFO, a device or
// another user's file, is refused; so is a link planted by another user, which
// in a folder others can write could point anywhere the user may write. What is
// not a link is Present (or Missing) whatever it is and whoever owns it.
LinkedFile followOwnLinks(const std::string& path);

} // namespace telvaro
