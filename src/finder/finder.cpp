#include "finder/finder.h"

namespace telvaro::finder {

std::vector<Match> find(std::string_view, std::size_t) { return {}; }

std::optional<std::size_t> resolveRow(int, std::string_view) { return std::nullopt; }

std::vector<std::size_t> candidateRows(int, std::string_view) { return {}; }

} // namespace telvaro::finder
