// The About box.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace telvaro {

// Shown modally with the main window as owner and destroyed when it closes;
// closed by OKButton, by Enter (OKButton is the default button) or by its close box.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner);

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* NoticeText = nullptr;
    QPushButton* OKButton = nullptr;

public slots:
    void OKButtonClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

} // namespace telvaro
