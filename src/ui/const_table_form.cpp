#include "const_table_form.h"

#include "fonts.h"
#include "screen_placement.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <array>

namespace telvaro {

namespace {

// A cell text that begins with a number of blanks: the headings are pushed
// towards the middle of their columns that way.
struct PaddedText {
    int Blanks;
    const char* Text;
};

struct TableRow {
    const char* Column0;
    const char* Column1;
};

// Constants table: row 0 is the heading; a row with an empty name gives the
// constant of the named row above it in further units.
constexpr std::array<PaddedText, 2> ConstHeading = {{{16, "상수 명칭"}, {20, "상수값"}}};

constexpr std::array<TableRow, 34> ConstRows = {{
    {"Avogadro Number", "6.024E+23 개/mole"},
    {"Bohr magneton", "9.2732E-24 J/T"},
    {"Bohr radus", "5.29167E-11 m"},
    {"Boltzmann const(k)", "1.380E-23 J/K"},
    {"Electron charge", "1.758796E+11 C/kg"},
    {"Electron radius", "2.81777E-15 m"},
    {"Electron rest mass", "9.1091E-31 kg"},
    {"Elementary charge", "1.6021E-19 C"},
    {"Euler constant(τ)", "0.577215665"},
    // Was "9.6487 C/mole": the power of ten was missing (about 96,485 C/mol).
    {"Faraday constant", "9.6487E+4 C/mole"},
    {"Fine-structure const", "7.2972E-3"},
    {"Gas constant(R)", "8.315 J/mile.K"},
    {"", "8.315 kJ/kmole.K"},
    {"", "8.205E-2 m³.atm/kmole.K"},
    {"", "8.314E-2 m³.bar/kmole.K"},
    {"", "1540 ft.lbf/lbmole.R"},
    {"", "1.986 Btu/lbmole.R"},
    {"Gravitational acc(g)", "9.80665 m/s²"},
    {"", "32.174 ft/s²"},
    {"Gravitational const", "6.673E-11 N.m²/kg²"},
    {"", "3.439E-8 ft⁴/lbf.s⁴"},
    {"Natural log base(e)", "2.718281828"},
    {"Newtron rest mass", "1.67482E-27 kg"},
    {"nuclear magneton", "5.0505E-27 J/T"},
    {"Pi(π)", "3.141592654"},
    {"Planck constant(h)", "6.625E-34 J.sec"},
    {"Proton rest mass", "1.67252E-27 kg"},
    {"Rydberg constant", "1.097373E+7 m"},
    {"광속(진공상태)", "2.997925E+8 m/s"},
    {"Stefan-Bolzmann(σ)", "5.6697E-8 W/(m.K²)²"},
    {"", "0.1714E-8 Btu/hr-ft²-R⁴"},
    {"", "1.38E-12 cal/sec-cm²-K⁴"},
    {"Wien displ. const", "2.8978E-3 m.K"},
    {"Zeeman splitting", "46.6858 /m.T"},
}};

// Prefix table, from the smallest prefix to the largest: the prefix name and
// the exponent text. Shown as "1 " + name and "1.0" + exponent.
constexpr std::array<PaddedText, 2> PrefixHeading = {{{14, "접두어 명칭"}, {17, "접두어 값"}}};

constexpr std::array<TableRow, 17> PrefixRows = {{
    {"a(atto)", "E-18"},
    {"f(femto)", "E-15"},
    {"p(pico)", "E-12"},
    {"n(nano)", "E-09"},
    {"μ(micro)", "E-06"},
    {"m(mili)", "E-03"},
    {"c(centi)", "E-02"},
    {"d(deci)", "E-01"},
    {"(기준값)", "E0"},
    // Was "d(deca)": "d" is deci; the symbol of deca is "da".
    {"da(deca)", "E+01"},
    {"h(hecto)", "E+02"},
    {"k(kilo)", "E+03"},
    {"M(mega)", "E+06"},
    {"G(giga)", "E+09"},
    {"T(tera)", "E+12"},
    {"P(peta)", "E+15"},
    {"E(exa)", "E+18"},
}};

const char* const ConstTableTitle = "상수 테이블";
const char* const PrefixTableTitle = "접두어 크기";

QString padded(const PaddedText& text) {
    return QString(text.Blanks, QLatin1Char(' ')) + QString::fromUtf8(text.Text);
}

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

TFrmConst::TFrmConst(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FrmConst"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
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
    ConstGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ConstGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ConstGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    ConstGrid->setTabKeyNavigation(false);
    ConstGrid->setWordWrap(false);
    ConstGrid->setTextElideMode(Qt::ElideNone);
    ConstGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ConstGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ConstGrid->verticalHeader()->hide();
    ConstGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ConstGrid->verticalHeader()->setMinimumSectionSize(1);
    ConstGrid->verticalHeader()->setDefaultSectionSize(18);
    QHeaderView* heading = ConstGrid->horizontalHeader();
    heading->setSectionResizeMode(QHeaderView::Fixed);
    heading->setSectionsClickable(false);
    heading->setHighlightSections(false);
    heading->setStretchLastSection(false);
    heading->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heading->setFixedHeight(18);
    ConstGrid->setColumnWidth(0, 210);
    ConstGrid->setColumnWidth(1, 210);

    setTabOrder(ConstGrid, BtnTableChange);
    setTabOrder(BtnTableChange, BitBtn1);

    FormCreate();

    ConstGrid->setFocus();
    centreOnScreen(this);
}

void TFrmConst::FormCreate() {
    // The row count comes first, so that a switch to the shorter table leaves
    // no row of the longer one behind.
    const bool constants = ShowConstTable;
    const QString title = QString::fromUtf8(constants ? ConstTableTitle : PrefixTableTitle);
    const QString other = QString::fromUtf8(constants ? PrefixTableTitle : ConstTableTitle);
    ConstGrid->setRowCount(constants ? int(ConstRows.size()) : int(PrefixRows.size()));

    TableName->setText(title);
    TableName->setAccessibleName(title);
    TableName->adjustSize();
    BtnTableChange->setText(other);
    BtnTableChange->setAccessibleName(other);
    ConstGrid->setAccessibleName(title);

    const auto& headingTexts = constants ? ConstHeading : PrefixHeading;
    for (int column = 0; column < 2; ++column) {
        ConstGrid->setHorizontalHeaderItem(column, headingCell(padded(headingTexts[column])));
    }
    if (constants) {
        for (int row = 0; row < int(ConstRows.size()); ++row) {
            ConstGrid->setItem(row, 0, cell(QString::fromUtf8(ConstRows[row].Column0)));
            ConstGrid->setItem(row, 1, cell(QString::fromUtf8(ConstRows[row].Column1)));
        }
    } else {
        for (int row = 0; row < int(PrefixRows.size()); ++row) {
            ConstGrid->setItem(
                row, 0, cell(QStringLiteral("1 ") + QString::fromUtf8(PrefixRows[row].Column0)));
            ConstGrid->setItem(
                row, 1, cell(QStringLiteral("1.0") + QString::fromUtf8(PrefixRows[row].Column1)));
        }
    }
}

void TFrmConst::BtnTableChangeClick() {
    ShowConstTable = !ShowConstTable;
    ConstGrid->setFocus();
    FormCreate();
}

void TFrmConst::BitBtn1Click() {
    accept();
}

void TFrmConst::keyPressEvent(QKeyEvent* event) {
    // The window closes by its button, Enter or its close box; Escape does not
    // close it, as the window has no cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrmConst::showEvent(QShowEvent* event) {
    // Once more now that the window frame is known: the frame is centred.
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        centreOnScreen(this);
    }
}

} // namespace telvaro
