/*
 * Creates widgets at a fixed place as children of the given parent, which then owns them, and sets
 * their object and accessible names. Labels are built in layers: a heading passes through both
 * makeLabel overloads, then takes its bevel from setBevel, which accepts it because a QLabel is a
 * QFrame.
 */
#include "form_builders.h"

#include "fonts.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace telvaro {

// Each case sets both style and line width, so a later call fully replaces an earlier bevel. Of
// the shapes used here only Box draws a mid-line.
void setBevel(QFrame* frame, Bevel bevel) {
    switch (bevel) {
    case Bevel::Raised:
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(1);
        break;
    case Bevel::LoweredOuter:
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(1);
        break;
    case Bevel::LoweredBoth:
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(2);
        break;
    case Bevel::Frame:
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        frame->setLineWidth(1);
        frame->setMidLineWidth(0);
        break;
    }
}

QFrame* makePanel(QWidget* parent, const char* name, const QRect& geometry, Bevel bevel) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(geometry);
    setBevel(panel, bevel);
    return panel;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption,
                  const QRect& geometry) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    // Left to itself, QLabel guesses the format and could render a caption containing tags as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setAccessibleName(caption);
    return label;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                  const QFont& font) {
    QLabel* label = makeLabel(parent, name, caption, geometry);
    label->setFont(font);
    return label;
}

QLabel* makeHeading(QWidget* parent, const char* name, const QString& caption,
                    const QRect& geometry, const QFont& font) {
    QLabel* heading = makeLabel(parent, name, caption, geometry, font);
    setBevel(heading, Bevel::Raised);
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    // remove() edits in place, so it works on a copy and the visible caption keeps its blanks.
    button->setAccessibleName(QString(caption).remove(QLatin1Char(' ')));
    return button;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& geometry,
                    const QString& accessibleName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFont(koreanFont(KoreanFont::Gulim, 15));
    edit->setGeometry(geometry);
    edit->setAccessibleName(accessibleName);
    return edit;
}

void setSingleSelectionRows(QListWidget* list) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view may then take one row's size for all, so the rows of a list should share one
    // height.
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QListWidgetItem* addListRow(QListWidget* list, const QString& caption, int rowHeight) {
    auto* item = new QListWidgetItem(caption, list);
    // The font is measured now, so set the list's font before adding rows. With a rowHeight of 16
    // and a font height of 19 the row gets 19; with 24 it stays 24.
    item->setSizeHint(QSize(0, std::max(rowHeight, list->fontMetrics().height())));
    return item;
}

} // namespace telvaro
