/*
 * Lets the user gather favourite measures from the left list into the right one and writes them to
 * the favourites file on OK. The picks live in the shared FavouritesState and the right list only
 * shows them, so SelCount, the filled slots and the rows of LBSelUnits must change together. Each
 * showing by the program runs from showEvent through FormActivate to LBSrcUnitsInit, which empties
 * all three; SBRightClick then adds one pick at a time. OKBtnClick saves from the shared state,
 * not from the list.
 */
#include "select_units_form.h"

#include "accessibility.h"
#include "catalogue/catalogue.h"
#include "error_report.h"
#include "favourites/favourites_file.h"
#include "favourites_state.h"
#include "fonts.h"
#include "form_builders.h"
#include "screen_placement.h"
#include "text.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <vector>

namespace telvaro {

namespace {

TFormSelectUnits* programInstance = nullptr;

// Rows of both lists: 13 pixels, or the height of the font's lines where the
// installed font needs more.
constexpr int ListRowHeight = 13;

void addRow(QListWidget* list, const QString& caption) {
    addListRow(list, caption, ListRowHeight);
}

} // namespace

TFormSelectUnits::TFormSelectUnits(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FormSelectUnits"));
    // A dialog border with neither system menu nor title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("자주 사용하는 도량형 선택"));
    setFont(koreanFont(KoreanFont::Gulim, 13));
    // Minimum and maximum size become equal, so placeWhenShown() centres the dialog without ever
    // resizing it.
    setFixedSize(472, 376);
    placeOnlyByProgram(this);

    // Created in tab order.
    const QFont headingFont = koreanFont(KoreanFont::Gulim, 19, true);
    OKBtn = makeButton(this, "OKBtn", QStringLiteral("확인"), {391, 12, 75, 25});
    CancelBtn = makeButton(this, "CancelBtn", QStringLiteral("취소"), {391, 44, 75, 25});
    LBSrcUnits = makeList<TAccessibleList>(this, "LBSrcUnits", {8, 48, 137, 257},
                                           QStringLiteral("도량형 목록"));
    Panel1 =
        makeHeading(this, "Panel1", QStringLiteral("도량형 목록"), {8, 8, 137, 33}, headingFont);
    LBSelUnits = makeList<TAccessibleList>(this, "LBSelUnits", {232, 48, 137, 257},
                                           QStringLiteral("선택된 도량형"));
    Panel2 = makeHeading(this, "Panel2", QStringLiteral("선택된 도량형"), {232, 8, 137, 33},
                         headingFont);
    BtnSelect = makeButton(this, "BtnSelect", QStringLiteral("선  택"), {160, 56, 65, 25});
    BtnReset = makeButton(this, "BtnReset", QStringLiteral("재설정"), {160, 96, 65, 25});

    Panel3 = makePanel(this, "Panel3", {8, 312, 457, 57}, Bevel::LoweredOuter);
    const auto helpLine = [this](const char* name, int top, const QString& line) {
        return makeLabel(Panel3, name, line, {8, top, Panel3->width() - 16, 16});
    };
    Label1 = helpLine("Label1", 4,
                      QStringLiteral("도량형 목록에서 선택을 원하는 도량형을  클릭 후 선택을 "
                                     "누르세요."));
    Label3 = helpLine("Label3", 20,
                      QStringLiteral("잘못 선택하셨다면 재설정 버튼을 누르신 후 처음부터 다시 "
                                     "하시면 됩니다."));
    Label2 = helpLine("Label2", 36,
                      QStringLiteral("선택은 12개까지 할 수 있으며, 중복되지 않도록 주의하세요."));
    Panel3->setAccessibleName(QStringLiteral("도움말"));

    // Each pair starts with the widget that ended the pair before, which links the six controls
    // into one chain; setTabOrder() only puts the second after the first, so the pairs must keep
    // this order.
    for (auto [first, second] : {std::pair<QWidget*, QWidget*>{OKBtn, CancelBtn},
                                 {CancelBtn, LBSrcUnits},
                                 {LBSrcUnits, LBSelUnits},
                                 {LBSelUnits, BtnSelect},
                                 {BtnSelect, BtnReset}}) {
        setTabOrder(first, second);
    }

    connect(OKBtn, &QPushButton::clicked, this, [this] {
        guarded(this, [this] { OKBtnClick(); });
        // The button's modal result closes the dialog whatever the handler did.
        accept();
    });
    connectGuarded(CancelBtn, &QPushButton::clicked, this, &TFormSelectUnits::CancelBtnClick);
    connectGuarded(BtnSelect, &QPushButton::clicked, this, &TFormSelectUnits::SBRightClick);
    // A double click picks just as the button does; its first press has already highlighted the
    // row that SBRightClick() reads.
    connectGuarded(LBSrcUnits, &QListWidget::doubleClicked, this, &TFormSelectUnits::SBRightClick);
    connectGuarded(BtnReset, &QPushButton::clicked, this, &TFormSelectUnits::LBSrcUnitsInit);

    // Comes after the lists are made, since the filter and updateDefaultButton() both count the
    // rows of LBSelUnits.
    OKBtn->installEventFilter(this);
    updateDefaultButton();

    // The first showing starts on OK; later ones where the focus was at closing.
    OKBtn->setFocus();
    programInstance = this;
}

TFormSelectUnits::~TFormSelectUnits() {
    // A later instance may have taken the pointer over; destroying an older one then leaves it
    // alone.
    if (programInstance == this) {
        programInstance = nullptr;
    }
}

TFormSelectUnits* TFormSelectUnits::instance() {
    return programInstance;
}

void TFormSelectUnits::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // False when the window system shows the dialog again, so the picks made so far survive.
    // placed_ limits the centring to the first showing, while the choice starts afresh at each
    // showing by the program.
    if (placeWhenShown(this, event, &placed_)) {
        guarded(this, [this] { FormActivate(); });
    }
}

bool TFormSelectUnits::nothingPicked() const {
    return LBSelUnits->count() == 0;
}

void TFormSelectUnits::updateDefaultButton() {
    const bool picked = !nothingPicked();
    // Auto-default lets OK take Enter while it has the focus, default lets it take Enter from
    // elsewhere, so both follow the picks. Call this after every change to the rows of LBSelUnits.
    OKBtn->setAutoDefault(picked);
    OKBtn->setDefault(picked);
}

namespace {

bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// Enter on OK itself, which has the focus when the dialog first opens, confirms
// only once something is picked.
bool TFormSelectUnits::eventFilter(QObject* watched, QEvent* event) {
    if (watched == OKBtn && isEnter(event) && nothingPicked()) {
        event->accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Enter anywhere else, which the dialog gives its default button: none while
// nothing is picked, whatever button the toolkit has taken for the default.
void TFormSelectUnits::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event) && nothingPicked()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormSelectUnits::FormActivate() {
    LBSrcUnitsInit();
}

void TFormSelectUnits::LBSrcUnitsInit() {
    FavouritesState& favourites = programFavourites();
    favourites.SelCount = 0;
    LBSrcUnits->clear();
    LBSelUnits->clear();
    // A row number is also the index into measureListNames() and measureListCodes(), which
    // SBRightClick() relies on: sorting or filtering the rows alone would save the wrong measure.
    for (std::string_view name : measureListNames()) {
        addRow(LBSrcUnits, toQString(name));
    }
    // Selects the row as well, so the Select button works at once.
    LBSrcUnits->setCurrentRow(0);
    for (std::size_t slot = 0; slot < MaxFavourites; ++slot) {
        favourites.FavNames[slot].clear();
        favourites.FavCodes[slot] = 0;
    }
    updateDefaultButton();
}

void TFormSelectUnits::SBRightClick() {
    FavouritesState& favourites = programFavourites();
    const int row = LBSrcUnits->currentRow();
    // Tested before the highlight, so a full choice brings the message even with no row
    // highlighted. With a limit of 12, the 12th pick passes (11 + 1 = 12) and the 13th is refused
    // (12 + 1 = 13).
    if (favourites.SelCount + 1 > MaxFavourites) {
        TCentredMessageBox box(QMessageBox::Critical, QStringLiteral("제한치 초과"),
                               QStringLiteral("선택 단위 갯수는 최대 12개까지 가능합니다."),
                               QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("LimitBox"));
        box.exec();
        return;
    }
    // The current row need not be selected, so both are tested. The range tests come first because
    // item() gives null for a row outside the list.
    if (row < 0 || row >= static_cast<int>(measureListNames().size()) ||
        !LBSrcUnits->item(row)->isSelected()) {
        return; // nothing highlighted
    }
    ++favourites.SelCount;
    // The first pick raises SelCount to 1 and fills slot 0. Earlier picks are not searched, so
    // picking a measure again takes another slot.
    const auto slot = static_cast<std::size_t>(favourites.SelCount - 1);
    addRow(LBSelUnits, LBSrcUnits->item(row)->text());
    // What was added, said to a screen reader on the control the user pressed.
    if (QWidget* pressed = QApplication::focusWidget()) {
        announceAsDescription(pressed, QStringLiteral("%1, 선택된 도량형 %2개")
                                           .arg(LBSrcUnits->item(row)->text())
                                           .arg(favourites.SelCount));
    }
    favourites.FavNames[slot] = std::string(measureListNames()[static_cast<std::size_t>(row)]);
    favourites.FavCodes[slot] = measureListCodes()[static_cast<std::size_t>(row)];
    updateDefaultButton();
}

void TFormSelectUnits::OKBtnClick() {
    FavouritesState& favourites = programFavourites();
    std::vector<FavouriteEntry> picks;
    // With no pick, which a mouse click on OK allows, the loop adds nothing and an empty list is
    // saved.
    for (int k = 0; k < favourites.SelCount; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        picks.push_back({favourites.FavNames[slot], favourites.FavCodes[slot]});
    }
    // Raised only once the file holds the picks, so that the main window
    // rebuilds its bar exactly when the file has changed.
    favourites.FavChanged = false;
    saveFavouritesFile(favourites.MostUsePath, picks);
    favourites.FavChanged = true;
}

void TFormSelectUnits::CancelBtnClick() {
    programFavourites().FavChanged = false;
    // The qualified name matters: plain reject() is the override below, which would call back here
    // without end.
    QDialog::reject();
}

// QDialog calls this for Esc and when the window is closed, so both lower FavChanged as the button
// does.
void TFormSelectUnits::reject() {
    CancelBtnClick();
}

} // namespace telvaro
