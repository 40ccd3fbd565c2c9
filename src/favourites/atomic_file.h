// Replacing a file as a whole: a reader sees the old file or the new one, never
// a mixture, and a failed or interrupted replacement keeps the old file.
#pragma once

#include <string>
#include <string_view>

namespace telvaro {

// Replaces the file at path with bytes. The bytes go to a temporary file
// ".telvaro-saving.<name>.XXXXXX" in the same folder, which is flushed to the disk
// and then takes the file's name, locked until it has; a missing folder is made
// first (mode 0700). Links, of the file and of the folders on the way, are
// followed only as followOwnLinks() allows, and the file reached replaced; any
// other link is refused with "File access denied", changing nothing. So is a
// file the user may not write, one without its owner's write bit, whoever
// saves, and another user's file, unless the superuser saves. A new file gets
// mode 0666 less the umask; a replaced one keeps its owner, its group and its
// permission bits (not setuid, setgid or sticky), or is refused with "File
// access denied" before anything is written where its group cannot be kept.
// What the superuser makes in another user's folder, file or folder, belongs to
// that folder's owner and group. Temporary files of earlier saves
// that ended half-way are removed: the user's own, a minute old, that no save
// holds. On failure the previous file is left as it was, the temporary file is
// removed, and InOutError is thrown ("File access denied", "Disk full", ...).
void replaceFileAtomically(const std::string& path, std::string_view bytes);

} // namespace telvaro
