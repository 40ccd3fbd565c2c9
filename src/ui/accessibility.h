// How assistive technology (a screen reader, through Qt's accessibility bridge)
// meets widgets that Qt's own presentation gets wrong: a frame drawn around
// buttons that are its siblings becomes a group holding them, a read-only field
// reads as text that cannot be edited, an input field reads whole, and a new
// result is said at once.
#pragma once

#include <QAccessible>
#include <QList>
#include <QListWidget>
#include <QString>

class QLineEdit;
class QTextEdit;
class QWidget;

namespace telvaro {

// Presents container with the given role and the members as its children, in
// that order, whatever their parents are; a member that is a button names the
// container as its parent, so that moving onto it announces the group. Call it
// once, right after the widgets are made and before the window is first shown.
void presentAsGroup(QWidget* container, QAccessible::Role role, const QList<QWidget*>& members);

// Presents a read-only line edit as text to read: its text, selection and caret,
// read-only and, unlike Qt's own presentation of a line edit, not editable. Call
// it once, right after the field is made read-only.
void presentAsReadOnlyText(QLineEdit* field);

// Presents an editable line edit as Qt does, but with text attribute runs that
// cover its whole text, so that a screen reader reads all of it. Call it once,
// right after the field is made.
void presentAsEditableText(QLineEdit* field);

// Presents a read-only text view as a document: its text as it reads, the marks
// Qt keeps in a document's text for tables and frames read as line ends, lines as
// laid out on the screen, the caret and selection of the view. Call it once,
// right after the view is made.
void presentAsDocument(QTextEdit* view);

// A list as a screen reader should meet it: with the focus it is read with its
// current row, and a row the program makes current while the list has no focus
// is not told as focused. (Qt 6.4 tells a screen reader that a list's new current
// row has the focus also when the list has none, and Orca 43 then follows it away
// from the widget that has the keyboard; the override can go once Qt checks.)
// Without a Q_OBJECT of its own it reads as a QListWidget everywhere.
class TAccessibleList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
};

// Says text to a screen reader whose point of focus is widget, at once, as a new
// accessible description of it; the widget's own description is left as it is.
// Nothing is said while no screen reader listens.
void announceAsDescription(QWidget* widget, const QString& text);

} // namespace telvaro
