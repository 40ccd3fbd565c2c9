// The main window: the measure panel, the favourites bar, the two unit lists, the
// input field and the two result fields, and the menu bar.
#pragma once

#include "catalogue/catalogue.h"
#include "engine/extended.h"
#include "favourites_state.h"

#include <QListWidget>
#include <QMainWindow>
#include <QString>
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

// A unit list: one row always selected. userSelected() is emitted for every
// selection made by the user: a press on a row (also the row already selected)
// and every change of the row by dragging or by keyboard; never for a selection
// made by the program.
class TUnitListBox : public QListWidget {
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

    // The measure code of the measure shown (1..54), or the tag of the favourites
    // button last clicked.
    std::int32_t CurMeasure = 1;
    Extended InValue = 0;  // the last parsed input
    Extended OutValue = 0; // the last result

    // The client area below the menu bar.
    QWidget* Client = nullptr;

    QFrame* Panel4 = nullptr;
    QLabel* Label4 = nullptr;
    QFrame* PnlCategory = nullptr;
    QLabel* Panel6 = nullptr;
    QFrame* PnlSelect = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BtnExit = nullptr;
    QFrame* Bevel3 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QFrame* Panel1 = nullptr;
    TUnitListBox* ListBox1 = nullptr;
    TUnitListBox* ListBox2 = nullptr;

    // The measure buttons by code (index 0 = code 1), and the two spare buttons.
    std::array<QPushButton*, MeasureCount> MeasureButtons{};
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    // The buttons on the favourites bar, in slot order.
    std::array<QPushButton*, MaxFavourites> FavButtons{};

    QMenuBar* MainMenu1 = nullptr;
    QMenu* F1 = nullptr;
    QAction* N6 = nullptr;
    QAction* X1 = nullptr;
    QMenu* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* MenuViewConstTable = nullptr;
    QAction* MenuMagnitude = nullptr;
    QMenu* H1 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;

    // The decimal separator of the user's locale, read once at start.
    const char DecimalSeparator;

    // Fills both lists with labels, selects row 0 in each and shows title.
    void ListBoxInit(std::span<const std::string_view> labels, const QString& title);

    void FormCreate();
    void FormActivate();
    void OneOfButtonClick(QObject* sender);
    void ListBox1Click();
    void Edit1Enter();
    void Edit1KeyPress(QChar key);
    void BtnExitClick();

    void UnitXfer(std::span<const double> factors);
    void TempCompute();
    void VacuumCompute();

    // Loads the favourites (file or defaults) and puts one button per entry on
    // the bar, which must hold none.
    void SelectedUnitsDisplay();
    // The favourites dialog, then a new bar if the dialog rewrote the file.
    void N6Click();

    void N3Click();
    void MenuCalculatorClick();
    void MenuViewConstTableClick();
    void MenuMagnitudeClick();
    void N5Click();

    // The tag of a measure or favourites button: its measure code.
    static int tagOf(const QObject* button);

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
    void showResult();
    // Runs a handler through the error report.
    void run(void (TForm1::*handler)());

    QString programDir_;
    bool activated_ = false;
    bool placed_ = false;
};

} // namespace telvaro
