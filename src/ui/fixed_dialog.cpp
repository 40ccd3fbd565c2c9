/*
 * Gives a dialog its title-bar-only frame, keeps a plain Escape from reaching QDialog, and passes
 * itself and each show event to the placement helpers.
 */
#include "fixed_dialog.h"

#include "screen_placement.h"

#include <QKeyEvent>
#include <QShowEvent>

namespace telvaro {

TFixedDialog::TFixedDialog(QWidget* owner) : QDialog(owner) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    placeOnlyByProgram(this);
}

void TFixedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Accepted and not passed on, since QDialog would answer a plain Escape with reject().
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFixedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placeWhenShown(this, event);
}

} // namespace telvaro
