/*
 * Shows a value in every given unit as a table of four columns and lets the user pick a row. The
 * constructor fills the table from the rows and marks and selects the target. A double click on a
 * cell and Enter in the table, caught by an event filter, both lead to choose(), which stores the
 * row and accepts the dialog. The close button rejects it and leaves chosen_ as it was.
 */
#include "all_units_form.h"

#include "fonts.h"
#include "screen_placement.h"
#include "unit_text.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <algorithm>

namespace telvaro {

namespace {

constexpr int WindowWidth = 460;
constexpr int WindowHeight = 420;
constexpr int RowHeight = 20;

// The mark of the current target, and what a screen reader says for it.
const QString TargetMark = QStringLiteral("▶");
const QString TargetMarkName = QStringLiteral("바꿀 단위");

QTableWidgetItem* cell(const QString& text, bool target) {
    auto* item = new QTableWidgetItem(text);
    // Leaving out ItemIsEditable keeps the cell read-only by itself, besides the grid's
    // NoEditTriggers.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (target) {
        // Only the weight is set on this font; Qt's delegates take the remaining attributes from
        // the view.
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
    }
    return item;
}

} // namespace

TFormAllUnits::TFormAllUnits(QWidget* owner, const QString& heading,
                             const std::vector<AllUnitsRow>& rows, int target)
    : QDialog(owner) {
    setObjectName(QStringLiteral("FormAllUnits"));
    // CustomizeWindowHint turns off the default title bar buttons, so only the hints listed here
    // apply: title, system menu and close.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("모든 단위로 환산"));
    setFont(koreanFont(KoreanFont::Gulim, 13));
    setFixedSize(WindowWidth, WindowHeight);

    HeadingLabel = new QLabel(heading, this);
    HeadingLabel->setObjectName(QStringLiteral("HeadingLabel"));
    HeadingLabel->setTextFormat(Qt::PlainText);
    HeadingLabel->setFont(koreanFont(KoreanFont::Gulim, 15, true));
    HeadingLabel->setAccessibleName(heading);
    HeadingLabel->setGeometry(8, 8, WindowWidth - 16, 22);

    UnitGrid = new QTableWidget(static_cast<int>(rows.size()), 4, this);
    UnitGrid->setObjectName(QStringLiteral("UnitGrid"));
    UnitGrid->setAccessibleName(windowTitle());
    // The 41 pixels at the bottom are a gap of 8, the button's 25 and a margin of 8. The grid is
    // 343 high and ends at 379; the button starts at 387.
    UnitGrid->setGeometry(8, 36, WindowWidth - 16, WindowHeight - 36 - 41);
    UnitGrid->setFont(koreanFont(KoreanFont::Gulim, 15));
    // setItemDelegate does not take ownership, so the grid is also made the delegate's parent and
    // deletes it.
    UnitGrid->setItemDelegate(new TUnitTextDelegate(UnitGrid));
    UnitGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UnitGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    UnitGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab then leaves the table for the close button instead of walking through the cells.
    UnitGrid->setTabKeyNavigation(false);
    UnitGrid->setWordWrap(false);
    UnitGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    UnitGrid->verticalHeader()->hide();
    UnitGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Uses the metrics of the font set above, so the order matters. A font 15 high keeps the 20
    // pixels of RowHeight; one 18 high gives rows of 22.
    UnitGrid->verticalHeader()->setDefaultSectionSize(
        std::max(RowHeight, UnitGrid->fontMetrics().height() + 4));
    UnitGrid->setHorizontalHeaderLabels({QString(), QStringLiteral("단위"),
                                         QStringLiteral("일반 표기"), QStringLiteral("과학 표기")});
    QHeaderView* header = UnitGrid->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // The scientific column has no width of its own: it takes what the other three, 294 pixels
    // together, leave over.
    header->setStretchLastSection(true);
    UnitGrid->setColumnWidth(MarkColumn, 24);
    UnitGrid->setColumnWidth(LabelColumn, 150);
    UnitGrid->setColumnWidth(GeneralColumn, 120);

    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const AllUnitsRow& row = rows[static_cast<std::size_t>(r)];
        // A target outside the rows, such as -1, matches no row, so nothing is marked or made
        // current below.
        const bool isTarget = r == target;
        QTableWidgetItem* mark = cell(isTarget ? TargetMark : QString(), isTarget);
        if (isTarget) {
            // A screen reader is given words here in place of the arrow character.
            mark->setData(Qt::AccessibleTextRole, TargetMarkName);
        }
        // The table takes ownership of the items.
        UnitGrid->setItem(r, MarkColumn, mark);
        UnitGrid->setItem(r, LabelColumn, cell(row.Label, isTarget));
        UnitGrid->setItem(r, GeneralColumn, cell(row.General, isTarget));
        UnitGrid->setItem(r, ScientificColumn, cell(row.Scientific, isTarget));
    }
    if (target >= 0 && target < UnitGrid->rowCount()) {
        UnitGrid->setCurrentCell(target, LabelColumn);
        UnitGrid->scrollToItem(UnitGrid->item(target, LabelColumn),
                               QAbstractItemView::PositionAtCenter);
    }
    // The filter sees key presses before the table does, so Enter can be taken without subclassing
    // QTableWidget.
    UnitGrid->installEventFilter(this);
    connect(UnitGrid, &QTableWidget::cellDoubleClicked, this, [this](int row) { choose(row); });

    BtnClose = new QPushButton(QStringLiteral("닫기"), this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setAccessibleName(BtnClose->text());
    BtnClose->setGeometry(WindowWidth - 8 - 75, WindowHeight - 8 - 25, 75, 25);
    // Enter chooses the current row; it never closes the window by this button.
    BtnClose->setAutoDefault(false);
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::reject);

    UnitGrid->setFocus();
    centreOnScreen(this);
}

// Rejects -1, which currentRow() gives when no cell is current. chosen_ is stored before accept(),
// so it is already valid for code that reacts to the dialog closing.
void TFormAllUnits::choose(int row) {
    if (row < 0 || row >= UnitGrid->rowCount()) {
        return;
    }
    chosen_ = row;
    accept();
}

bool TFormAllUnits::eventFilter(QObject* watched, QEvent* event) {
    if (watched == UnitGrid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the numeric keypad carries KeypadModifier, so that flag is masked out. With
        // Ctrl, Shift or Alt held the key goes on as usual.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            choose(UnitGrid->currentRow());
            // True stops the event here, so neither the table nor the dialog handles the same key
            // press again.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormAllUnits::showEvent(QShowEvent* event) {
    // Once more now that the window frame is known: the frame is centred.
    QDialog::showEvent(event);
    placeWhenShown(this, event);
}

} // namespace telvaro
