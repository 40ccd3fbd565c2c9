// What the tests of the favourites file share, without Qt: a file's bytes, a
// file written whole, the entries read in one line, and a fresh folder in /tmp.
#pragma once

#include "favourites/favourites_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace telvaro::test {

// Every byte of the file; empty when there is none.
inline std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Writes the file anew with exactly these bytes.
inline void put(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The entries as "[name|code]..." for one comparison of them all.
inline std::string describe(const std::vector<FavouriteEntry>& entries) {
    std::string s;
    for (const FavouriteEntry& e : entries)
        s += "[" + e.Name + "|" + std::to_string(e.Code) + "]";
    return s;
}

// A fresh folder /tmp/telvaro-<what>-XXXXXX, removed with everything in it when
// the object goes, also where a test took its owner's permissions away.
class TempFolder {
public:
    explicit TempFolder(const std::string& what) {
        std::string name = "/tmp/telvaro-" + what + "-XXXXXX";
        if (::mkdtemp(name.data()) == nullptr)
            throw std::runtime_error("mkdtemp " + name);
        path = name;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path path;
};

} // namespace telvaro::test
