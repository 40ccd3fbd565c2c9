/*
 * Builds a fixed-size dialog whose two-column grid shows one of two reference tables, picked by a
 * flag shared across the program. The constructor creates the widgets once, and FormCreate then
 * fills in the texts and cells. The toggle button flips the flag and runs FormCreate again on the
 * same widgets, so the choice outlives the window. The flag has to be set before construction for
 * the first table to be the wanted one.
 */
#include "const_table_form.h"

#include "catalogue/reference_tables.h"
#include "fonts.h"
#include "screen_placement.h"
#include "text.h"
#include "unit_text.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

namespace telvaro {

namespace {

// The grid's cells are for reading only.
QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QTableWidgetItem* headingCell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

} // namespace

TFrmConst::TFrmConst(QWidget* owner) : TFixedDialog(owner) {
    setObjectName(QStringLiteral("FrmConst"));
    setWindowTitle(QStringLiteral(" 테이블"));
    setFont(koreanFont(KoreanFont::Gulim, 13));
    setFixedSize(444, 348);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAccessibleName(QStringLiteral("테이블"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 0, 444, 41);

    TableName = new QLabel(Panel1);
    TableName->setObjectName(QStringLiteral("TableName"));
    TableName->setFont(koreanFont(KoreanFont::Gulim, 21, true, true));
    TableName->move(8, 8);

    BtnTableChange = new QPushButton(Panel1);
    BtnTableChange->setObjectName(QStringLiteral("BtnTableChange"));
    BtnTableChange->setGeometry(232, 8, 99, 25);
    BtnTableChange->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    // An auto-default button takes over Enter while it has the focus; with this off, Enter stays
    // with BitBtn1, the default button.
    BtnTableChange->setAutoDefault(false);
    BtnTableChange->setText(QStringLiteral("&Retry")); // replaced by FormCreate
    connect(BtnTableChange, &QPushButton::clicked, this, &TFrmConst::BtnTableChangeClick);

    BitBtn1 = new QPushButton(QStringLiteral("복귀"), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAccessibleName(QStringLiteral("복귀"));
    BitBtn1->setGeometry(336, 8, 97, 25);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmConst::BitBtn1Click);

    ConstGrid = new QTableWidget(this);
    ConstGrid->setObjectName(QStringLiteral("ConstGrid"));
    ConstGrid->setGeometry(0, 41, 444, 307);
    ConstGrid->setColumnCount(2);
    // setItemDelegate does not take ownership, so the grid is made the delegate's parent and
    // deletes it.
    ConstGrid->setItemDelegate(new TUnitTextDelegate(ConstGrid));
    ConstGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ConstGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ConstGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid for the buttons instead of stepping from cell to cell, which the tab
    // order set below relies on.
    ConstGrid->setTabKeyNavigation(false);
    ConstGrid->setWordWrap(false);
    ConstGrid->setTextElideMode(Qt::ElideNone);
    ConstGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ConstGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ConstGrid->verticalHeader()->hide();
    ConstGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The style's own minimum row height may exceed 18 pixels, so the minimum is lowered before
    // the row height is set.
    ConstGrid->verticalHeader()->setMinimumSectionSize(1);
    ConstGrid->verticalHeader()->setDefaultSectionSize(18);
    QHeaderView* heading = ConstGrid->horizontalHeader();
    heading->setSectionResizeMode(QHeaderView::Fixed);
    heading->setSectionsClickable(false);
    heading->setHighlightSections(false);
    heading->setStretchLastSection(false);
    heading->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heading->setFixedHeight(18);
    // The two columns take 420 of the grid's 444 pixels. The 24 left over make room for the frame
    // and the vertical scroll bar, as the horizontal one is switched off.
    ConstGrid->setColumnWidth(0, 210);
    ConstGrid->setColumnWidth(1, 210);

    setTabOrder(ConstGrid, BtnTableChange);
    setTabOrder(BtnTableChange, BitBtn1);

    // FormCreate writes to TableName, BtnTableChange and ConstGrid without checking them, so it
    // can run only once all three exist.
    FormCreate();

    ConstGrid->setFocus();
    centreOnScreen(this);
}

void TFrmConst::FormCreate() {
    // The row count comes first, so that a switch to the shorter table leaves
    // no row of the longer one behind.
    const ReferenceTable table =
        ShowConstTable ? ReferenceTable::Constants : ReferenceTable::Prefixes;
    // The table not shown supplies the toggle's caption, so the button names what a click leads
    // to.
    const ReferenceTable otherTable =
        ShowConstTable ? ReferenceTable::Prefixes : ReferenceTable::Constants;
    const QString title = toQString(referenceTitle(table));
    const QString other = toQString(referenceTitle(otherTable));
    const int rows = referenceRowCount(table);
    ConstGrid->setRowCount(rows - 1); // the heading is the grid's header

    TableName->setText(title);
    TableName->setAccessibleName(title);
    // The label sits in no layout, so it must be resized by hand or a longer title would be cut
    // off at the previous one's width.
    TableName->adjustSize();
    BtnTableChange->setText(other);
    BtnTableChange->setAccessibleName(other);
    ConstGrid->setAccessibleName(title);

    for (int column = 0; column < 2; ++column) {
        ConstGrid->setHorizontalHeaderItem(column,
                                           headingCell(toQString(referenceCell(table, 0, column))));
    }
    for (int row = 1; row < rows; ++row) {
        for (int column = 0; column < 2; ++column) {
            // Table row 1 goes to grid row 0, since row 0 went to the header. The grid owns its
            // items, and setItem deletes the one it replaces, so refilling does not pile up old
            // cells.
            ConstGrid->setItem(row - 1, column, cell(toQString(referenceCell(table, row, column))));
        }
    }
}

void TFrmConst::BtnTableChangeClick() {
    // The flag is flipped before FormCreate, which reads it to pick the table.
    ShowConstTable = !ShowConstTable;
    // The click may have moved the focus to the button; the grid takes it back so that the arrow
    // keys scroll the new table.
    ConstGrid->setFocus();
    FormCreate();
}

void TFrmConst::BitBtn1Click() {
    accept();
}

} // namespace telvaro
