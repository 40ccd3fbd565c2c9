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

    QPushButton* OKBtn = nullptr;      // "확인": saves the picks and closes (Enter once picked)
    QPushButton* CancelBtn = nullptr;  // "취소": closes, nothing saved
    QListWidget* LBSrcUnits = nullptr; // every measure, to pick from
    QLabel* Panel1 = nullptr;          // heading "도량형 목록" above them
    QListWidget* LBSelUnits = nullptr; // the measures picked so far
    QLabel* Panel2 = nullptr;          // heading "선택된 도량형" above them
    QPushButton* BtnSelect = nullptr;  // "선  택": picks the highlighted measure
    QPushButton* BtnReset = nullptr;   // "재설정": starts the choice again
    QFrame* Panel3 = nullptr;          // the framed help lines at the bottom
    QLabel* Label1 = nullptr;          // its first help line
    QLabel* Label3 = nullptr;          // its second help line
    QLabel* Label2 = nullptr;          // its third help line

    // Each showing starts from an empty choice.
    void FormActivate();
    // Reset: every measure on the left with the first highlighted, no pick.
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
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // OK is the default button (Enter) only once something is picked, so that
    // Enter right after opening does not empty the bar; a click on OK does.
    void updateDefaultButton();
    bool nothingPicked() const;

    bool placed_ = false;
};

} // namespace telvaro
