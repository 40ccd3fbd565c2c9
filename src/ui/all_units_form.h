// "모든 단위로 환산": one value from the source unit in every unit of its measure.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace telvaro {

// One unit of the measure: its label and the two displays of the value in it,
// as the result fields would show them.
struct AllUnitsRow {
    QString Label;
    QString General;
    QString Scientific;
};

// Lists the rows, the current target marked and current. A double-click or Enter
// on a row chooses it as the new target and closes the window; Escape, the close
// button and the close box close it without a choice. Shown modally with the
// main window as owner and destroyed when it closes.
class TFormAllUnits : public QDialog {
    Q_OBJECT
public:
    // heading: what is converted, e.g. "1 m(meter)".
    TFormAllUnits(QWidget* owner, const QString& heading, const std::vector<AllUnitsRow>& rows,
                  int target);

    QLabel* HeadingLabel = nullptr;   // the value and its source unit
    QTableWidget* UnitGrid = nullptr; // one row per unit: mark, label, general, scientific
    QPushButton* BtnClose = nullptr;  // "닫기"

    // The row chosen as the new target, or -1.
    int chosenRow() const { return chosen_; }

    // Columns of UnitGrid.
    static constexpr int MarkColumn = 0;
    static constexpr int LabelColumn = 1;
    static constexpr int GeneralColumn = 2;
    static constexpr int ScientificColumn = 3;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void choose(int row);

    int chosen_ = -1;
};

} // namespace telvaro
