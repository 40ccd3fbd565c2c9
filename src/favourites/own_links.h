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
    LinkedFile() = default;
    LinkedFile(LinkedFile&& other) noexcept;
    LinkedFile& operator=(LinkedFile&&) = delete;
    LinkedFile(const LinkedFile&) = delete;
    ~LinkedFile();

    Kind kind = Missing;
    std::string path; // the file itself, after every link
    struct stat info {};
    // The folder that holds the file, open for lookups only (O_PATH), reached
    // without following any link but those allowed; -1 when Refused or when the
    // folder could not be reached, for the reason in folderError. Everything done
    // to the file goes through it, so that no link planted meanwhile is followed.
    int folder = -1;
    int folderError = 0;
    std::string name; // the file's name in that folder
};

// Follows the links at path the way a save may. A link to a folder, anywhere on
// the way (in path, or in the target of a link), is followed only when it
// belongs to the user (the effective user id) or to the superuser. The links of
// the file itself, the last component, are followed only when every one of them
// belongs to the user and the last leads to a regular file of theirs. A dangling
// link, or one to a folder, a FIFO, a device or another user's file, is refused;
// so is a link planted by another user, which in a folder others can write could
// point anywhere the user may write. What is not a link is Present (or Missing)
// whatever it is and whoever owns it. With makeFolders, missing folders of path
// (not of a link's target) are made on the way, mode 0700; one the superuser
// makes in another user's folder belongs to that folder's owner and group.
LinkedFile followOwnLinks(const std::string& path, bool makeFolders = false);

} // namespace telvaro
