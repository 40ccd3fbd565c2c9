/*
 * Draws unit texts in two fonts on one baseline. unitSymbolFormats splits a text into runs by
 * isUnitSymbol and gives each symbol run the font of unitSymbolFont; the delegate hands these runs
 * to a text layout and paints the result over an item the style has drawn without text. A button
 * with a visible focus frame stands apart from this.
 */
#include "unit_text.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextLine>

namespace telvaro {

bool isUnitSymbol(QChar c) {
    // The Korean font's own Δ and μ read well; these do not.
    switch (c.unicode()) {
    case 0x00B0: // °
    case 0x00B2: // ²
    case 0x00B3: // ³
    case 0x00B9: // ¹
    case 0x03B3: // γ
    case 0x2103: // ℃
    case 0x2109: // ℉
        return true;
    // The superscripts 1, 2 and 3 are listed above because they lie in Latin-1, outside this
    // block.
    default:
        // ⁰ ⁴ … ⁹ ⁺ ⁻ ⁼ ⁽ ⁾ ⁿ
        return c.unicode() >= 0x2070 && c.unicode() <= 0x207F;
    }
}

QFont unitSymbolFont(const QFont& like) {
    QFont font(like);
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("sans-serif")});
    return font;
}

QList<QTextLayout::FormatRange> unitSymbolFormats(const QString& text, const QFont& base) {
    QList<QTextLayout::FormatRange> formats;
    QTextCharFormat symbol;
    symbol.setFont(unitSymbolFont(base), QTextCharFormat::FontPropertiesAll);
    // Both branches advance i themselves. Neighbouring symbols share one range: "cm³/m²" gives {2,
    // 1} and {5, 1}, while "10⁻³" gives the single range {2, 2}.
    for (int i = 0; i < text.size();) {
        if (!isUnitSymbol(text[i])) {
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < text.size() && isUnitSymbol(text[end])) {
            ++end;
        }
        formats.push_back({i, end - i, symbol});
        i = end;
    }
    return formats;
}

void TUnitTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QList<QTextLayout::FormatRange> formats = unitSymbolFormats(item.text, item.font);
    if (formats.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = item.text;
    // With its text removed, the style draws just the rest of the item, such as background and
    // selection; otherwise the text would appear twice.
    item.text.clear();
    const QWidget* widget = item.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    // The text where the style puts it: inside the focus frame's margin, at the
    // baseline of the item's own font, so that it lines up with its neighbours.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget)
                           .adjusted(margin, 0, -margin, 0);
    QTextLayout layout(text, item.font);
    layout.setFormats(formats);
    layout.beginLayout();
    // No width is set, so the line takes the text without wrapping or eliding, and the clip below
    // cuts off what does not fit.
    QTextLine line = layout.createLine();
    layout.endLayout();
    const QFontMetricsF metrics(item.font);
    // In an area of height 20 at top 0, a font of height 13 and ascent 11 has its baseline at 3.5
    // + 11 = 14.5. The Latin font may give the line a larger ascent, say 12; drawing from 14.5 -
    // 12 = 2.5 keeps the baseline in place.
    const qreal baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
    qreal left = area.left();
    if (item.displayAlignment & Qt::AlignRight) {
        // QRect::right() is left + width - 1, so the 1 restores the true edge.
        left = area.right() + 1 - line.naturalTextWidth();
    } else if (item.displayAlignment & Qt::AlignHCenter) {
        left = area.left() + (area.width() - line.naturalTextWidth()) / 2;
    }
    line.setPosition(QPointF(0, 0));

    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled)  ? QPalette::Disabled
                                       : !(item.state & QStyle::State_Active) ? QPalette::Inactive
                                                                              : QPalette::Normal;
    // The view's painter goes on to other items, so the clip and pen must not outlast this one.
    painter->save();
    painter->setClipRect(area);
    painter->setPen(item.palette.color(
        group, (item.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    layout.draw(painter, QPointF(left, baseline - line.ascent()));
    painter->restore();
}

void TFocusFrameButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    // A one-pixel pen draws a pixel beyond the rectangle at right and bottom, hence 4 there
    // against 3. On a 75-pixel-wide button the frame covers columns 3 to 71, leaving three free on
    // either side.
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
}

} // namespace telvaro
