// Unit symbols in a Latin font. The Korean fonts draw the superscripts of "m²"
// or "cm³", and the signs ℃, ℉ and °, so small that they hardly read; the unit
// texts take those few characters from a Latin font of normal proportions at
// the same height, and everything else from the Korean font as before.
#pragma once

#include <QList>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextLayout>

namespace telvaro {

// Whether the character is one of the symbols drawn in the Latin font.
bool isUnitSymbol(QChar c);

// The Latin font for the symbols, at the pixel size, weight and slant of the given font.
QFont unitSymbolFont(const QFont& like);

// The formats that draw each run of symbols of the text in unitSymbolFont(base);
// empty for a text without symbols.
QList<QTextLayout::FormatRange> unitSymbolFormats(const QString& text, const QFont& base);

// Draws the texts of a list's or a grid's items with their symbols in the Latin
// font; items without symbols are drawn as the style draws them.
class TUnitTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// A push button whose focus shows at a glance: a dotted rectangle inside its
// border while it has the keyboard focus.
class TFocusFrameButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace telvaro
