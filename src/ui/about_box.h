// The About box.
#pragma once

#include "fixed_dialog.h"

class QFrame;
class QLabel;
class QPushButton;

namespace telvaro {

// Shown modally with the main window as owner and destroyed when it closes;
// closed by OKButton, by Enter (OKButton is the default button) or by its close box.
class TAboutBox : public TFixedDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner);

    QFrame* Panel1 = nullptr;        // the upper frame: icon, program name and date
    QLabel* ProgramIcon = nullptr;   // the program's icon
    QLabel* ProductName = nullptr;   // "Telvaro Version 1.20 beta II"
    QLabel* Label1 = nullptr;        // the date "2000. 12. 2."
    QFrame* Bevel1 = nullptr;        // the lower frame around the notice text
    QLabel* NoticeText = nullptr;    // the five lines of notice text in that frame
    QPushButton* OKButton = nullptr; // "확인" (OK) button: closes the box

public slots:
    void OKButtonClick(); // "확인": closes the box
};

} // namespace telvaro
