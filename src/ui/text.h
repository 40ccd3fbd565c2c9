// The texts of the catalogue and the engine, UTF-8 in std::string_view, as the
// windows show them.
#pragma once

#include <QString>
#include <string_view>

namespace telvaro {

// The whole text, NUL characters included.
inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace telvaro
