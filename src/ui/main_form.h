// The main window: the measure panel, the favourites bar, the two unit lists, the
// input field and the two result fields, and the menu bar.
#pragma once

#include "accessibility.h"
#include "catalogue/catalogue.h"
#include "engine/extended.h"
#include "favourites_state.h"

#include <QListWidget>
#include <QMainWindow>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class QAction;
class QFrame;
class QMenuBar;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace telvaro {

class TFinderPopup;

// A unit list: one row always selected. userSelected() is emitted for every
// selection made by the user: a press on a row (also the row already selected)
// and every change of the row by dragging or by keyboard; never for a selection
// made by the program.
class TUnitListBox : public TAccessibleList {
    Q_OBJECT
public:
    explicit TUnitListBox(QWidget* parent);

signals:
    void userSelected();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // programDir: the folder of the favourites file and the help file; the
    // program's own folder unless a test gives another.
    explicit TForm1(const QString& programDir = QString(), QWidget* parent = nullptr);

    // The measure code of the measure shown (1..MeasureCount), or the tag of the favourites
    // button last clicked.
    std::int32_t CurMeasure = 1;
    Extended InValue = 0;  // the last parsed input
    Extended OutValue = 0; // the last result

    // The client area below the menu bar.
    QWidget* Client = nullptr;

    QFrame* Panel4 = nullptr;         // frame of the heading over the measure buttons
    QLabel* Label4 = nullptr;         // "도량형 선택" (measure selection)
    QFrame* PnlCategory = nullptr;    // the measure buttons in five groups
    QLabel* Panel6 = nullptr;         // "선택 도량형", heading of the favourites bar
    QFrame* PnlSelect = nullptr;      // the favourites bar: a column of up to 12 buttons
    QFrame* Panel3 = nullptr;         // bar over the lists: title, 계산기, 종료
    QLabel* Label3 = nullptr;         // the title: the current measure, e.g. "길이"
    QPushButton* BitBtn1 = nullptr;   // "계산기" button: starts the calculator
    QPushButton* BtnExit = nullptr;   // "종료(&X)" button: ends the program
    QFrame* Bevel3 = nullptr;         // frame around the conversion area
    QFrame* Panel2 = nullptr;         // panel of the input field and the general result
    QLabel* Label1 = nullptr;         // "변환전의 값" (value before conversion)
    QLabel* Label2 = nullptr;         // "변환후의 값" (value after conversion)
    QLineEdit* Edit1 = nullptr;       // the input field: the value to convert
    QLineEdit* Edit2 = nullptr;       // the general result, e.g. "2.54"
    QLineEdit* Edit3 = nullptr;       // the scientific result, e.g. "2.5400E+000"
    QFrame* Panel1 = nullptr;         // panel of the two unit lists
    TUnitListBox* ListBox1 = nullptr; // left list: the unit converted from
    TUnitListBox* ListBox2 = nullptr; // right list: the unit converted to

    // The measure buttons by code (index 0 = code 1), and the spare buttons.
    std::array<QPushButton*, MeasureCount> MeasureButtons{};
    // "예  비", disabled, on the places no measure takes (sparePlaces() of the
    // catalogue), named Button1, Button2, …: two in the radiation group's last row
    std::vector<QPushButton*> SpareButtons;

    // The buttons on the favourites bar, in slot order.
    std::array<QPushButton*, MaxFavourites> FavButtons{};

    QMenuBar* MainMenu1 = nullptr;         // the menu bar
    QMenu* F1 = nullptr;                   // "파일(&F)" (file)
    QAction* N6 = nullptr;                 // 파일 › 환경 설정... (choose the favourites)
    QAction* X1 = nullptr;                 // 파일 › 종료(&X) (exit)
    QMenu* N1 = nullptr;                   // "유틸리티" (utilities)
    QAction* N2 = nullptr;                 // 유틸리티 › 계산기 (calculator)
    QAction* MenuViewConstTable = nullptr; // 유틸리티 › 상수 테이블 (constants table)
    QAction* MenuMagnitude = nullptr;      // 유틸리티 › 접두어 크기 (prefix table)
    QMenu* H1 = nullptr;                   // "도움말(&H)" (help)
    QAction* N3 = nullptr;                 // 도움말 › 도움말 내용 (help contents)
    QAction* N4 = nullptr;                 // 도움말 › the separator line
    QAction* N5 = nullptr;                 // 도움말 › 이 프로그램은... (the About box)
    QAction* HelpKey = nullptr;            // F1: the help at its contents, as N3

    // The decimal separator of the user's locale, read once at start.
    const char DecimalSeparator;

    // Fills both lists with labels, selects row 0 in each and shows title.
    void ListBoxInit(std::span<const std::string_view> labels, const QString& title);

    void FormCreate();                      // at creation: lists, files, favourites bar
    void FormActivate();                    // first showing: "1" in the input field
    void OneOfButtonClick(QObject* sender); // a measure or favourites button
    void ListBox1Click();                   // a row chosen in either list: converts again
    void Edit1Enter();                      // focus in the input field: text selected
    void Edit1KeyPress(QChar key);          // a key in the input field; Enter converts
    void BtnExitClick();                    // "종료": closes the window, ends the program

    void UnitXfer(std::span<const double> factors); // converts a linear measure
    void TempCompute();                             // converts a temperature (온도)
    void VacuumCompute();                           // converts a vacuum pressure (진공압력)

    // Loads the favourites (file or defaults) and puts one button per entry on
    // the bar, which must hold none.
    void SelectedUnitsDisplay();
    // 파일 › 환경 설정...: the favourites dialog, then a new bar if the dialog
    // rewrote the file.
    void N6Click();

    void N3Click();                 // 도움말 내용: the help at its contents
    void MenuCalculatorClick();     // 계산기, menu item or button: starts the calculator
    void MenuViewConstTableClick(); // 상수 테이블: the tables window on the constants
    void MenuMagnitudeClick();      // 접두어 크기: the tables window on the prefixes
    void N5Click();                 // 이 프로그램은...: the About box

    // The tag of a measure or favourites button: its measure code.
    static int tagOf(const QObject* button);

    // The unit commands: in 유틸리티 after its own items, behind a separator.
    QAction* MenuUnitsSeparator = nullptr; // the separator line before them
    QAction* MenuFindUnit = nullptr;       // "단위 찾기..." (Ctrl+F)
    QAction* MenuSwapUnits = nullptr;      // "단위 바꾸기" (Ctrl+R)
    QAction* MenuCopyGeneral = nullptr;    // "일반 표기 복사" (Ctrl+Shift+C)
    QAction* MenuCopyScientific = nullptr; // "과학 표기 복사" (Ctrl+Alt+C)
    QAction* MenuSourceUp = nullptr;       // "원래 단위 위로" (Alt+Up)
    QAction* MenuSourceDown = nullptr;     // "원래 단위 아래로" (Alt+Down)
    QAction* MenuTargetUp = nullptr;       // "바꿀 단위 위로" (Alt+Shift+Up)
    QAction* MenuTargetDown = nullptr;     // "바꿀 단위 아래로" (Alt+Shift+Down)
    QAction* MenuAllUnits = nullptr;       // "모든 단위로 환산..." (Ctrl+T)
    QMenu* ResultMenu = nullptr;           // context menu of Edit2 and Edit3, made at its first use
    QAction* ResultMenuCopy = nullptr;     // its one item, "복사": the field's whole text
    TFinderPopup* FinderPopup = nullptr;   // the finder popup, made at its first use

    void MenuFindUnitClick();       // 단위 찾기...: the finder popup over the lists
    void MenuSwapUnitsClick();      // 단위 바꾸기: swaps the two selected rows, converts
    void MenuCopyGeneralClick();    // 일반 표기 복사: Edit2's text to the clipboard
    void MenuCopyScientificClick(); // 과학 표기 복사: Edit3's text to the clipboard
    void MenuSourceUpClick();       // 원래 단위 위로: ListBox1 one row up, converts
    void MenuSourceDownClick();     // 원래 단위 아래로: ListBox1 one row down, converts
    void MenuTargetUpClick();       // 바꿀 단위 위로: ListBox2 one row up, converts
    void MenuTargetDownClick();     // 바꿀 단위 아래로: ListBox2 one row down, converts
    // 모든 단위로 환산...: Edit1's value from the source row in every unit of the
    // measure; the row chosen there becomes the target.
    void MenuAllUnitsClick();
    // A choice in the finder popup: a measure (row < 0), a unit (the source row;
    // the target stays in the same measure, else becomes the measure's usual
    // partner), or a pair of units (toRow >= 0, the target row); a value typed
    // with the query goes into Edit1 first.
    void FindUnitChoose(int measure, int row, int toRow, const QString& value = QString());
    // What the command line asks at start (telvaro(1)): "--convert MEASURE FROM TO
    // VALUE" (a measure code, two row labels and a value) shows that conversion;
    // "--find QUERY..." the finder on the query; otherwise the words, joined by
    // blanks ("--" first for a query that begins with "-"), are a query whose first
    // match in the finder is chosen (a single unit with its usual partner as the
    // target, whatever measure is shown), or, when it finds nothing, the finder on it.
    // Nothing asked leaves the window as it starts.
    void StartWith(const QStringList& arguments);
    // The finder popup on query, its matches listed.
    void ShowFinderWith(const QString& query);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createMeasurePanel();
    void createMenu();
    void updateTabOrder();
    void clearFavouritesBar();
    // Converts the current measure with the rows now selected.
    void convertCurrentMeasure();
    // Both result fields: empty, or the displays of OutValue.
    void clearResults();
    void showResult();
    // The results now shown are those of Edit1's text; reading is what the input
    // field's accessible description announces of them ("= 1.609344 km").
    void resultsShownFor(const QString& reading);
    // Greys the results, and says so to screen readers, while they are stale.
    void updateResultState();
    // Runs a handler through the error report.
    void run(void (TForm1::*handler)());

    // The unit commands: menu items, result fields, context menu.
    void createUnitCommands();
    // Edit1 with the focus and its whole text selected.
    void backToInput();
    // The same once a modal window of the program has closed, the window
    // active again.
    void afterDialog();
    void copyResult(const QLineEdit* field);
    void stepRow(QListWidget* list, int step);
    void showResultMenu(QLineEdit* field, const QPoint& at);

    QString programDir_;
    bool activated_ = false;        // the first showing has run FormActivate
    QString convertedText_;         // Edit1's text when the results were shown
    bool conversionFailed_ = false; // the last conversion failed: the results are old
    QString spokenPrefix_;          // said before the next result: the unit a step chose
    bool focusReturning_ = false;   // a closed dialog gives the input its focus back
    bool prefixDescribed_ = false;  // the unit goes into the input's description too
    QPalette resultPalette_;        // the results' colours while current
    bool placed_ = false;
};

} // namespace telvaro
