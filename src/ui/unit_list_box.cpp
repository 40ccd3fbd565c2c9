#include "unit_list_box.h"

#include "form_builders.h"
#include "main_form.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace telvaro {

// --- TUnitListBox ------------------------------------------------------------

TUnitListBox::TUnitListBox(QWidget* parent) : QListWidget(parent) {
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
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before) {
        emit userSelected();
    }
}

void TUnitListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Qt 6.4 tells a screen reader that the new current row has the focus also
    // when the list has none (a unit command moves the row while the input keeps
    // the focus), and Orca 43 then follows it into the list. Without the focus the
    // row changes without that news; drop this once Qt checks the focus itself.
    if (hasFocus()) {
        QListWidget::currentChanged(current, previous);
    } else {
        QAbstractItemView::currentChanged(current, previous);
    }
}

void TUnitListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    // The list with the focus is read with its current unit: the focus is on
    // that row, once the list's own focus has been told.
    QTimer::singleShot(0, this, [this] {
        if (QAccessible::isActive() && hasFocus() && currentRow() >= 0) {
            QAccessibleEvent focused(this, QAccessible::Focus);
            focused.setChild(currentRow());
            QAccessible::updateAccessibility(&focused);
        }
    });
}

// --- SelectAllOnClick --------------------------------------------------------

bool SelectAllOnClick::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field != nullptr && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            field->setFocus(Qt::MouseFocusReason);
            field->selectAll();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace telvaro
