/*
 * Builds the text of each cell on request from the constant arrays, keeping no state; row 0 is the
 * heading, so entry rows are shifted by one.
 */
#include "reference_tables.h"

#include <stdexcept>

namespace telvaro {

std::string_view referenceTitle(ReferenceTable table) {
    return table == ReferenceTable::Constants ? ConstTableTitle : PrefixTableTitle;
}

int referenceRowCount(ReferenceTable table) {
    return 1 + static_cast<int>(table == ReferenceTable::Constants ? ConstRows.size()
                                                                   : PrefixRows.size());
}

std::string referenceCell(ReferenceTable table, int row, int column) {
    // Checked first because the entry path below reads any nonzero column as column 1 and would
    // not throw.
    if (column != 0 && column != 1) {
        throw std::out_of_range("a reference table has two columns");
    }
    const bool constants = table == ReferenceTable::Constants;
    if (row == 0) {
        const PaddedText& heading =
            (constants ? ConstHeading : PrefixHeading).at(static_cast<std::size_t>(column));
        return std::string(static_cast<std::size_t>(heading.Blanks), ' ') +
               std::string(heading.Text);
    }
    // A negative row wraps to a huge index, so at() throws for it just as for a row past the end.
    const std::size_t index = static_cast<std::size_t>(row - 1);
    const ReferenceRow& entry = constants ? ConstRows.at(index) : PrefixRows.at(index);
    const std::string_view text = column == 0 ? entry.Column0 : entry.Column1;
    if (constants) {
        return std::string(text);
    }
    // Row 1 of the prefixes gives "1 a(atto)" and "1.0E-18".
    return (column == 0 ? std::string("1 ") : std::string("1.0")) + std::string(text);
}

} // namespace telvaro
