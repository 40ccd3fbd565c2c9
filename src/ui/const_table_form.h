// The reference tables window: physical constants or SI prefixes in a grid.
#pragma once

#include <QDialog>

namespace telvaro {

// Which table the window shows: true the constants, false the prefixes. Set by
// the menu command before it creates the window; flipped by the toggle button.
inline bool ShowConstTable = true;

class TFrmConst : public QDialog {
    Q_OBJECT
public:
    explicit TFrmConst(QWidget* owner);
};

} // namespace telvaro
