// The widget builders of the main window and the favourites dialog: panels,
// labels, headings, buttons, fields and lists at a fixed place, each with its
// object name and its accessible name.
#pragma once

#include <QFrame>
#include <QLatin1String>
#include <QLineEdit>
#include <QListWidget>
#include <QRect>
#include <QString>

class QFont;
class QLabel;
class QPushButton;

namespace telvaro {

// A panel in the platform's look: raised by default, or lowered with one or two
// bevels.
enum class Bevel { Raised, LoweredOuter, LoweredBoth, Frame };

void setBevel(QFrame* frame, Bevel bevel);

QFrame* makePanel(QWidget* parent, const char* name, const QRect& geometry, Bevel bevel);

// A plain-text label named by its caption, in the parent's font or the one given.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                  const QFont& font);

// A heading: a label centred on a raised panel.
QLabel* makeHeading(QWidget* parent, const char* name, const QString& caption,
                    const QRect& geometry, const QFont& font);

// A push button named by its caption without blanks ("선  택" reads "선택").
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry);

// An input or result field in the fields' font.
QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& geometry,
                    const QString& accessibleName);

// A list of one selected row at a time, its rows one line each, never scrolled
// sideways.
void setSingleSelectionRows(QListWidget* list);

template <class List = QListWidget>
List* makeList(QWidget* parent, const char* name, const QRect& geometry,
               const QString& accessibleName) {
    auto* list = new List(parent);
    list->setObjectName(QLatin1String(name));
    setSingleSelectionRows(list);
    list->setGeometry(geometry);
    list->setAccessibleName(accessibleName);
    return list;
}

// A row of the given height, or the height of the font's lines where the
// installed font needs more, so that no row cuts into its neighbour.
QListWidgetItem* addListRow(QListWidget* list, const QString& caption, int rowHeight);

} // namespace telvaro
