// The program's small fixed windows with a close box and no cancel button.
#pragma once

#include <QDialog>

namespace telvaro {

// A dialog of fixed size with a title bar, the system menu and the close box,
// centred on the screen (frame included) each time it is shown. It closes by
// its own buttons, Enter on the default button or its close box; having no
// cancel button, it ignores Escape.
class TFixedDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFixedDialog(QWidget* owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

} // namespace telvaro
