/*
 * Tells the user's own choice of a row apart from one made by the program, and makes a click in a
 * result field select its text. The list's handlers let QListWidget act first and then emit
 * userSelected; a row set from code does not pass through them.
 */
#include "unit_list_box.h"

#include "form_builders.h"
#include "main_form.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace telvaro {

// --- TUnitListBox ------------------------------------------------------------

TUnitListBox::TUnitListBox(QWidget* parent) : TAccessibleList(parent) {
    setSingleSelectionRows(this);
}

QItemSelectionModel::SelectionFlags TUnitListBox::selectionCommand(const QModelIndex& index,
                                                                   const QEvent*) const {
    // A row, once selected, is only ever replaced by another: neither a press
    // outside the rows nor Ctrl with a press clears the selection.
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void TUnitListBox::mousePressEvent(QMouseEvent* event) {
    // Only the left button chooses a row.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    QListWidget::mousePressEvent(event);
    // A press on the row already current is reported too, unlike in the two handlers below, which
    // need a change of row.
    if (indexAt(event->position().toPoint()).isValid()) {
        emit userSelected();
    }
}

void TUnitListBox::mouseMoveEvent(QMouseEvent* event) {
    const int before = currentRow();
    QListWidget::mouseMoveEvent(event);
    if (currentRow() != before) {
        emit userSelected();
    }
}

void TUnitListBox::keyPressEvent(QKeyEvent* event) {
    // Keys that leave the row as it was, such as Up on the first row, emit nothing.
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before) {
        emit userSelected();
    }
}

// --- SelectAllOnClick --------------------------------------------------------

bool SelectAllOnClick::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The double click is caught too, since QLineEdit would answer it by selecting a single word.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field != nullptr && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            field->setFocus(Qt::MouseFocusReason);
            field->selectAll();
            // Ends the event here: the field's own press handling would place the caret and drop
            // the selection.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace telvaro
