// The About box.
#pragma once

#include <QDialog>

namespace telvaro {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner);
};

} // namespace telvaro
