// The reference tables window: physical constants or SI prefixes in a grid.
#pragma once

#include "fixed_dialog.h"

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

namespace telvaro {

// Which table the window shows: true the constants, false the prefixes. Set by
// the menu command before it creates the window; flipped by the toggle button.
inline bool ShowConstTable = true;

// The window fills itself from ShowConstTable while it is created. Shown modally
// with the main window as owner and destroyed when it closes.
//
// ConstGrid: the heading row (row 0 of the table) is the grid's horizontal header,
// so that it stays in place while the rows scroll; grid row r is table row r + 1.
// The constants table thus has 34 grid rows under its heading, the prefix table 17.
class TFrmConst : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmConst(QWidget* owner);

    QFrame* Panel1 = nullptr;              // the bar above the grid: title and two buttons
    QLabel* TableName = nullptr;           // the title: "상수 테이블" or "접두어 크기"
    QPushButton* BtnTableChange = nullptr; // button naming the other table: switches to it
    QPushButton* BitBtn1 = nullptr;        // "복귀" (return) button: closes the window
    QTableWidget* ConstGrid = nullptr;     // the two-column grid of the table shown

public slots:
    // Fills title, toggle caption and grid as ShowConstTable says.
    void FormCreate();
    // Switches to the other table.
    void BtnTableChangeClick();
    // Closes the window.
    void BitBtn1Click();
};

} // namespace telvaro
