// The favourites dialog: the user picks up to 12 measures from the measure list;
// OK rewrites the favourites file with the picks, Cancel leaves it alone.
#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace telvaro {

// One instance serves the whole run: created hidden at start, shown modally by
// the main window's settings command as often as the user asks.
class TFormSelectUnits : public QDialog {
    Q_OBJECT
public:
    explicit TFormSelectUnits(QWidget* owner = nullptr);
    ~TFormSelectUnits() override;

    // The program's instance, or null before it is created.
    static TFormSelectUnits* instance();

    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QListWidget* LBSrcUnits = nullptr;
    QLabel* Panel1 = nullptr;
    QListWidget* LBSelUnits = nullptr;
    QLabel* Panel2 = nullptr;
    QPushButton* BtnSelect = nullptr;
    QPushButton* BtnReset = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;

    // Each showing starts from an empty choice.
    void FormActivate();
    // Reset: the 54 measures on the left with the first highlighted, no pick.
    void LBSrcUnitsInit();
    // Picks the highlighted measure; a 13th pick is refused with a message box.
    void SBRightClick();
    // Writes the picks to the favourites file and raises FavChanged. The OK
    // button closes the dialog afterwards, also when writing failed.
    void OKBtnClick();
    // Lowers FavChanged and closes the dialog; also Esc.
    void CancelBtnClick();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
};

} // namespace telvaro
