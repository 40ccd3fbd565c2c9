#include "main_form.h"

#include "about_box.h"
#include "accessibility.h"
#include "calculator.h"
#include "const_table_form.h"
#include "engine/conversion.h"
#include "engine/number_text.h"
#include "error_report.h"
#include "favourites/favourites_location.h"
#include "fonts.h"
#include "form_builders.h"
#include "help.h"
#include "screen_placement.h"
#include "select_units_form.h"
#include "telvaro/version.h"
#include "text.h"
#include "unit_text.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <algorithm>
#include <initializer_list>

namespace telvaro {

namespace {

constexpr int ClientWidth = 744;
constexpr int ClientHeight = 495;

// Every measure button is 65 × 22; the columns stand 64 pixels apart and the rows
// 21, so that neighbouring buttons share their border line.
constexpr int MeasureButtonWidth = 65;
constexpr int MeasureButtonHeight = 22;
constexpr int MeasureColumnLeft[] = {8, 72, 136, 200};

// Per measure group: caption label, frame and the top of each button row, in the
// measure panel's coordinates.
struct GroupPlace {
    int LabelLeft, LabelTop;
    int FrameLeft, FrameTop, FrameWidth, FrameHeight;
    const char* FrameName;
    int RowTop[4];
};
constexpr GroupPlace GroupPlaces[MeasureGroupCount] = {
    {8, 8, 2, 3, 269, 90, "Bevel1", {26, 47, 68, 0}},
    {8, 97, 2, 95, 269, 88, "Bevel2", {115, 136, 157, 0}},
    {8, 185, 2, 184, 269, 66, "Bevel4", {203, 224, 0, 0}},
    {8, 256, 2, 251, 269, 112, "Bevel5", {274, 295, 316, 337}},
    {8, 367, 2, 364, 269, 70, "Bevel6", {385, 406, 0, 0}},
};

// Favourites buttons: left 8, top 8 + 30 × slot, 65 × 25.
constexpr int FavouriteLeft = 8;
constexpr int FavouriteTop = 8;
constexpr int FavouriteStep = 30;
constexpr int FavouriteWidth = 65;
constexpr int FavouriteHeight = 25;

// Rows of the unit lists: 15 pixels, or the height of the font's lines where the
// installed font needs more, so that no row cuts into its neighbour.
constexpr int UnitRowHeight = 15;

const char* const TagProperty = "Tag";

// The caption without its access letter in parentheses: "파일(&F)" reads "파일".
// (A plain search: a regular expression would load and compile the expression
// engine at start for this alone.)
QString withoutAccessLetter(QString caption) {
    for (qsizetype at = caption.indexOf(QLatin1String("(&")); at >= 0;
         at = caption.indexOf(QLatin1String("(&"), at)) {
        if (at + 3 < caption.size() && caption[at + 3] == QLatin1Char(')')) {
            caption.remove(at, 4);
        } else {
            ++at;
        }
    }
    return caption;
}

// A picture of the program's at its rendered sizes: the PNG files made from its
// SVG by scripts/render_pictures.cpp. The main window shows these, so that it
// needs no SVG renderer to start.
void addRenderedPicture(QIcon& icon, const char* name, std::initializer_list<int> sizes,
                        QIcon::Mode mode = QIcon::Normal) {
    for (int size : sizes) {
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(QLatin1String(name)).arg(size),
                     QSize(size, size), mode);
    }
}

} // namespace

// --- TForm1: construction ----------------------------------------------------

TForm1::TForm1(const QString& programDir, QWidget* parent)
    : QMainWindow(parent), DecimalSeparator(localeDecimalSeparator()),
      programDir_(programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("단위 환산 프로그램 V" TELVARO_VERSION " beta II"));
    {
        QIcon icon;
        addRenderedPicture(icon, "telvaro", {16, 32, 48, 64});
        setWindowIcon(icon);
    }
    // Fixed border with the system menu and the minimise box; no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(koreanFont(KoreanFont::Gulim, 13));
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    setPalette(black);

    createControls();
    createMenu();
    createUnitCommands();
    // The window is the menu bar plus the fixed client area, never resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    updateTabOrder();

    guarded(this, [this] { FormCreate(); });
}

void TForm1::createControls() {
    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    Client->setAccessibleName(QStringLiteral("단위 환산"));
    Client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(Client);

    Panel4 = makePanel(Client, "Panel4", {8, 0, 361, 41}, Bevel::Raised);
    Label4 = makeLabel(Panel4, "Label4", QStringLiteral("도량형 선택"), {112, 8, 161, 27},
                       koreanFont(KoreanFont::GulimChe, 27, true));
    Panel4->setAccessibleName(Label4->text());

    PnlCategory = makePanel(Client, "PnlCategory", {8, 48, 273, 440}, Bevel::LoweredOuter);
    PnlCategory->setAccessibleName(QStringLiteral("도량형"));
    createMeasurePanel();

    Panel6 = makeHeading(Client, "Panel6", QStringLiteral("선택 도량형"), {288, 48, 81, 25},
                         koreanFont(KoreanFont::Gulim, 13, true));

    PnlSelect = makePanel(Client, "PnlSelect", {288, 80, 81, 409}, Bevel::LoweredBoth);
    PnlSelect->setAccessibleName(Panel6->text());

    Panel3 = makePanel(Client, "Panel3", {376, 0, 361, 41}, Bevel::Raised);
    Label3 = makeLabel(Panel3, "Label3", QStringLiteral("선택단위"), {16, 4, 125, 29},
                       koreanFont(KoreanFont::GulimChe, 29, true));
    BitBtn1 = makeButton(Panel3, "BitBtn1", QStringLiteral("계산기"), {200, 8, 75, 28});
    {
        // Two states: the normal picture and the greyed one of a disabled button.
        QIcon calculator;
        addRenderedPicture(calculator, "calculator", {16, 24, 32});
        addRenderedPicture(calculator, "calculator-disabled", {16, 24, 32}, QIcon::Disabled);
        BitBtn1->setIcon(calculator);
    }
    BtnExit = makeButton(Panel3, "BtnExit", QStringLiteral("종료(&X)"), {280, 8, 73, 28});
    BtnExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    BtnExit->setAccessibleName(QStringLiteral("종료"));
    Panel3->setAccessibleName(QStringLiteral("선택단위"));

    Bevel3 = makePanel(Client, "Bevel3", {376, 48, 361, 441}, Bevel::Frame);
    Bevel3->setAccessibleName(QStringLiteral("변환"));

    Panel2 = makePanel(Client, "Panel2", {384, 56, 345, 73}, Bevel::Raised);
    const QFont labelFont = koreanFont(KoreanFont::Gulim, 15, true);
    Label1 = makeLabel(Panel2, "Label1", QStringLiteral("변환전의 값"), {8, 6, 87, 15}, labelFont);
    Label2 =
        makeLabel(Panel2, "Label2", QStringLiteral("변환후의 값"), {176, 5, 87, 15}, labelFont);
    Edit1 = makeEdit(Panel2, "Edit1", {8, 22, 161, 23}, Label1->text());
    presentAsEditableText(Edit1);
    Edit2 = makeEdit(Panel2, "Edit2", {176, 21, 161, 23}, Label2->text());
    // Edit3 belongs to the window itself and lies over the lower right of
    // Panel2, directly below Edit2.
    Edit3 =
        makeEdit(Client, "Edit3", {560, 101, 161, 23}, QStringLiteral("변환후의 값 (지수 표기)"));
    Edit3->raise();
    // Nothing reads the results' text, so nothing may be typed there either: a
    // screen reader then meets them as text to read, not to edit.
    for (QLineEdit* result : {Edit2, Edit3}) {
        result->setReadOnly(true);
        presentAsReadOnlyText(result);
    }
    resultPalette_ = Edit2->palette();
    Panel2->setAccessibleName(QStringLiteral("값"));
    Edit1->installEventFilter(this);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { updateResultState(); });

    Panel1 = makePanel(Client, "Panel1", {384, 136, 345, 345}, Bevel::Raised);
    Panel1->setAccessibleName(QStringLiteral("단위"));
    const QFont listFont = koreanFont(KoreanFont::Gulim, 15);
    ListBox1 = makeList<TUnitListBox>(Panel1, "ListBox1", {8, 8, 161, 329},
                                      QStringLiteral("변환전의 단위"));
    ListBox2 = makeList<TUnitListBox>(Panel1, "ListBox2", {176, 8, 161, 329},
                                      QStringLiteral("변환후의 단위"));
    for (TUnitListBox* list : {ListBox1, ListBox2}) {
        list->setFont(listFont);
        list->setItemDelegate(new TUnitTextDelegate(list));
        // A row the user chose is named before its result, in the description
        // the input is read with when the focus comes back to it ("μm, = 25000
        // nm"): the list itself is left before a screen reader can read the row.
        QObject::connect(list, &TUnitListBox::userSelected, this, [this, list] {
            guarded(this, [this, list] {
                const QListWidgetItem* chosen = list->currentItem();
                spokenPrefix_ =
                    chosen != nullptr ? chosen->text() + QStringLiteral(", ") : QString();
                prefixDescribed_ = true;
                const QScopeGuard said([this] {
                    spokenPrefix_.clear();
                    prefixDescribed_ = false;
                });
                ListBox1Click();
            });
        });
    }

    connectGuarded(BitBtn1, &QPushButton::clicked, this, &TForm1::MenuCalculatorClick);
    connectGuarded(BtnExit, &QPushButton::clicked, this, &TForm1::BtnExitClick);
}

void TForm1::createMeasurePanel() {
    QFont captionFont = koreanFont(KoreanFont::Gulim, 15, true);
    QPalette teal = palette();
    teal.setColor(QPalette::WindowText, QColor(0, 128, 128));

    const std::span<const MeasureGroup> groups = measureGroups();
    // Frames first, so that the captions and buttons stand on them.
    QList<QWidget*> frames;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const GroupPlace& place = GroupPlaces[g];
        QFrame* frame = makePanel(
            PnlCategory, place.FrameName,
            {place.FrameLeft, place.FrameTop, place.FrameWidth, place.FrameHeight}, Bevel::Frame);
        frame->setAccessibleName(toQString(groups[g].Caption));
        frames << frame;
    }
    std::vector<QList<QWidget*>> members(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const GroupPlace& place = GroupPlaces[g];
        const QString caption = toQString(groups[g].Caption);
        QLabel* label = makeLabel(PnlCategory, std::string(groups[g].CaptionLabel).c_str(), caption,
                                  {place.LabelLeft, place.LabelTop, 0, 0}, captionFont);
        label->setPalette(teal);
        label->adjustSize();

        for (std::size_t i = 0; i < groups[g].Codes.size(); ++i) {
            const TMeasureInfo* measure = findMeasure(groups[g].Codes[i]);
            auto* button = new TFocusFrameButton(toQString(measure->Caption), PnlCategory);
            button->setObjectName(toQString(measure->ButtonName));
            button->setAccessibleName(button->text());
            button->setProperty(TagProperty, measure->Code);
            button->setGeometry(MeasureColumnLeft[measure->ButtonColumn - 1],
                                place.RowTop[measure->ButtonRow - 1], MeasureButtonWidth,
                                MeasureButtonHeight);
            connect(button, &QPushButton::clicked, this, [this, button] {
                guarded(this, [this, button] { OneOfButtonClick(button); });
            });
            MeasureButtons[static_cast<std::size_t>(measure->Code - 1)] = button;
            members[g] << button;
        }
    }
    // The spares fill the places no measure takes.
    for (const PanelPlace& place : sparePlaces()) {
        auto* spare = new QPushButton(QStringLiteral("예  비"), PnlCategory);
        spare->setObjectName(QStringLiteral("Button%1").arg(SpareButtons.size() + 1));
        spare->setAccessibleName(QStringLiteral("예비"));
        spare->setGeometry(MeasureColumnLeft[place.Column - 1],
                           GroupPlaces[place.Group - 1].RowTop[place.Row - 1], MeasureButtonWidth,
                           MeasureButtonHeight);
        spare->setEnabled(false);
        members[static_cast<std::size_t>(place.Group - 1)] << spare;
        SpareButtons.push_back(spare);
    }
    // A screen reader meets each frame as the group its caption names, holding
    // its buttons, and the panel as the group of the five.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        presentAsGroup(frames[static_cast<qsizetype>(g)], QAccessible::Grouping, members[g]);
    }
    presentAsGroup(PnlCategory, QAccessible::Grouping, frames);
}

void TForm1::createMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setAccessibleName(QStringLiteral("메뉴"));

    const auto addMenu = [this](const char* name, const QString& caption) {
        QMenu* menu = MainMenu1->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name));
        // "파일(&F)" reads "파일".
        menu->setAccessibleName(withoutAccessLetter(caption));
        return menu;
    };
    const auto addItem = [this](QMenu* menu, const char* name, const QString& caption,
                                void (TForm1::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connectGuarded(action, &QAction::triggered, this, handler);
        return action;
    };

    F1 = addMenu("F1", QStringLiteral("파일(&F)"));
    N6 = addItem(F1, "N6", QStringLiteral("환경 설정..."), &TForm1::N6Click);
    X1 = addItem(F1, "X1", QStringLiteral("종료(&X)"), &TForm1::BtnExitClick);

    N1 = addMenu("N1", QStringLiteral("유틸리티"));
    N2 = addItem(N1, "N2", QStringLiteral("계산기"), &TForm1::MenuCalculatorClick);
    MenuViewConstTable = addItem(N1, "MenuViewConstTable", QStringLiteral("상수 테이블"),
                                 &TForm1::MenuViewConstTableClick);
    MenuMagnitude =
        addItem(N1, "MenuMagnitude", QStringLiteral("접두어 크기"), &TForm1::MenuMagnitudeClick);

    H1 = addMenu("H1", QStringLiteral("도움말(&H)"));
    N3 = addItem(H1, "N3", QStringLiteral("도움말 내용"), &TForm1::N3Click);
    N4 = H1->addSeparator();
    N4->setObjectName(QStringLiteral("N4"));
    N5 = addItem(H1, "N5", QStringLiteral("이 프로그램은..."), &TForm1::N5Click);

    // F1 opens the help at its contents, as 도움말 내용 does; the menu's own
    // items keep no key, so the key belongs to the window.
    HelpKey = new QAction(N3->text(), this);
    HelpKey->setObjectName(QStringLiteral("HelpKey"));
    HelpKey->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(HelpKey);
    connectGuarded(HelpKey, &QAction::triggered, this, &TForm1::N3Click);
}

// Tab order: the lists, Edit1 and Edit2, BtnExit and BitBtn1, the measure buttons
// in code order, Edit3, then the favourites bar.
void TForm1::updateTabOrder() {
    std::vector<QWidget*> chain = {ListBox1, ListBox2, Edit1, Edit2, BtnExit, BitBtn1};
    chain.insert(chain.end(), MeasureButtons.begin(), MeasureButtons.end());
    chain.insert(chain.end(), SpareButtons.begin(), SpareButtons.end());
    chain.push_back(Edit3);
    for (QPushButton* button : FavButtons) {
        if (button != nullptr) {
            chain.push_back(button);
        }
    }
    for (std::size_t i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
}

void TForm1::run(void (TForm1::*handler)()) {
    guarded(this, [this, handler] { (this->*handler)(); });
}

int TForm1::tagOf(const QObject* button) {
    return button->property(TagProperty).toInt();
}

// --- Events ------------------------------------------------------------------

bool TForm1::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // Once, at the first showing, whether or not the window system activates the
    // window then (a Wayland compositor need not): closing one of the program's
    // own dialogs or message boxes activates the window again without running it.
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::WindowActivate) && !activated_) {
        activated_ = true;
        run(&TForm1::FormActivate);
        // In a window not yet active the focus enters Edit1 only once the window
        // is activated, as the window's own focus, which selects nothing.
        if (!isActiveWindow()) {
            Edit1Enter();
        }
    }
    return handled;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1) {
        if (event->type() == QEvent::FocusIn) {
            // Entering from another control; not the window's own activation
            // or the closing of a menu.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                run(&TForm1::Edit1Enter);
            }
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            QChar typed;
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                typed = QChar(u'\r');
            } else if (!key->text().isEmpty()) {
                typed = key->text().front();
            }
            if (!typed.isNull()) {
                guarded(this, [this, typed] { Edit1KeyPress(typed); });
            }
            // The key goes on to the field's own handling.
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    placeWhenShown(this, event, &placed_);
}

// --- Handlers ----------------------------------------------------------------

void TForm1::ListBoxInit(std::span<const std::string_view> labels, const QString& title) {
    for (TUnitListBox* list : {ListBox1, ListBox2}) {
        // Filling the lists is no choice of the user's: the signals that report
        // one come only from mouse and keyboard.
        list->clear();
        for (std::string_view label : labels) {
            addListRow(list, toQString(label), UnitRowHeight);
        }
        list->setCurrentRow(0);
    }
    Label3->setText(title);
    Label3->setAccessibleName(title);
    // The title keeps its place and grows with a longer caption.
    Label3->resize(std::max(125, Label3->sizeHint().width()), 29);
    Panel3->setAccessibleName(title);
}

void TForm1::FormCreate() {
    const TMeasureInfo* length = findMeasure(1);
    ListBoxInit(length->Labels, toQString(length->Caption));
    FavouritesState& favourites = programFavourites();
    favourites.MostUsePath = favouritesFilePath(QFile::encodeName(programDir_).toStdString());
    setApplicationHelpFile(programDir_ + QStringLiteral("/telvaro.hlp"));
    CurMeasure = 1;
    SelectedUnitsDisplay();
    UnitXfer(length->Factors);
}

void TForm1::FormActivate() {
    Edit1->setText(QStringLiteral("1"));
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::OneOfButtonClick(QObject* sender) {
    CurMeasure = tagOf(sender);
    if (const TMeasureInfo* measure = findMeasure(CurMeasure)) {
        // The title is the caption of the measure's own button, also for a
        // favourites button, whose caption is the favourite's stored name.
        ListBoxInit(measure->Labels, toQString(measure->Caption));
        convertCurrentMeasure();
    }
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::convertCurrentMeasure() {
    const TMeasureInfo* measure = findMeasure(CurMeasure);
    if (measure == nullptr) {
        return;
    }
    try {
        switch (measure->Kind) {
        case ConversionKind::Linear:
            UnitXfer(measure->Factors);
            break;
        case ConversionKind::Temperature:
        case ConversionKind::Vacuum:
            if (Edit1->text().isEmpty()) {
                clearResults();
                break;
            }
            // The text is parsed here first; VacuumCompute reads it again itself.
            InValue = parseValue(Edit1->text().toStdString(), DecimalSeparator);
            if (measure->Kind == ConversionKind::Temperature) {
                TempCompute();
            } else {
                VacuumCompute();
            }
            break;
        }
    } catch (...) {
        // The results still shown belong to an earlier conversion.
        conversionFailed_ = true;
        updateResultState();
        throw;
    }
}

void TForm1::ListBox1Click() {
    convertCurrentMeasure();
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::Edit1Enter() {
    Edit1->setSelection(0, static_cast<int>(Edit1->text().length()));
}

void TForm1::Edit1KeyPress(QChar key) {
    if (key != QChar(u'\r')) {
        return;
    }
    ListBox1Click();
    Edit1Enter();
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::BtnExitClick() {
    close();
}

// --- Conversions -------------------------------------------------------------

void TForm1::clearResults() {
    Edit2->clear();
    Edit3->clear();
    resultsShownFor(QString());
}

void TForm1::showResult() {
    Edit2->setText(QString::fromStdString(formatGeneral(OutValue, DecimalSeparator)));
    Edit3->setText(QString::fromStdString(formatScientific(OutValue, DecimalSeparator)));
    const QListWidgetItem* target = ListBox2->currentItem();
    resultsShownFor(QStringLiteral("= ") + Edit2->text() +
                    (target != nullptr ? QLatin1Char(' ') + target->text() : QString()));
}

void TForm1::resultsShownFor(const QString& reading) {
    convertedText_ = Edit1->text();
    conversionFailed_ = false;
    updateResultState();
    // What a screen reader on the input field announces: the new result, also
    // when it reads as the one before (a new description announces itself).
    const QString spoken = reading.isEmpty() ? reading : spokenPrefix_ + reading;
    const QString description = prefixDescribed_ ? spoken : reading;
    spokenPrefix_.clear();
    prefixDescribed_ = false;
    if (Edit1->accessibleDescription() == description) {
        QAccessibleEvent changed(Edit1, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    } else {
        Edit1->setAccessibleDescription(description);
    }
    // Said at once while the input has the focus; a command that moves the focus
    // into it afterwards has the new description read with the field instead.
    if (!reading.isEmpty() && !focusReturning_ && QApplication::focusWidget() == Edit1) {
        announceAsDescription(Edit1, spoken);
    }
}

void TForm1::updateResultState() {
    // Stale: the input was changed since the results were converted from it, or
    // the last conversion failed and left them as they were.
    const bool stale = conversionFailed_ || Edit1->text() != convertedText_;
    const bool shown = !Edit2->text().isEmpty() || !Edit3->text().isEmpty();
    QPalette palette = resultPalette_;
    if (stale) {
        const QColor grey = resultPalette_.color(QPalette::Disabled, QPalette::Text);
        palette.setColor(QPalette::Active, QPalette::Text, grey);
        palette.setColor(QPalette::Inactive, QPalette::Text, grey);
    }
    const QString earlier =
        stale && shown ? QStringLiteral("이전 값 %1의 결과입니다").arg(convertedText_) : QString();
    for (QLineEdit* field : {Edit2, Edit3}) {
        field->setPalette(palette);
        field->setAccessibleDescription(earlier);
    }
    if (stale) {
        Edit1->setAccessibleDescription(QString());
    }
}

void TForm1::UnitXfer(std::span<const double> factors) {
    const QString input = Edit1->text();
    if (input.isEmpty()) {
        clearResults();
        return;
    }
    InValue = parseValue(input.toStdString(), DecimalSeparator);
    const int from = ListBox1->currentRow();
    const int to = ListBox2->currentRow();
    if (from < 0 || to < 0 || static_cast<std::size_t>(from) >= factors.size() ||
        static_cast<std::size_t>(to) >= factors.size()) {
        return;
    }
    OutValue = convertLinear(InValue, factors[static_cast<std::size_t>(from)],
                             factors[static_cast<std::size_t>(to)]);
    showResult();
}

void TForm1::TempCompute() {
    OutValue = convertTemperature(InValue, static_cast<std::size_t>(ListBox1->currentRow()),
                                  static_cast<std::size_t>(ListBox2->currentRow()));
    showResult();
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::VacuumCompute() {
    const QString input = Edit1->text();
    if (input.isEmpty()) {
        clearResults();
        return;
    }
    InValue = parseValue(input.toStdString(), DecimalSeparator);
    OutValue = convertVacuum(InValue, static_cast<std::size_t>(ListBox1->currentRow()),
                             static_cast<std::size_t>(ListBox2->currentRow()));
    showResult();
}

// --- Favourites bar ----------------------------------------------------------

void TForm1::SelectedUnitsDisplay() {
    FavouritesState& favourites = programFavourites();
    std::vector<FavouriteEntry> entries;
    favourites.FavCount = 0;
    if (!loadFavouritesFile(favourites.MostUsePath, entries)) {
        const auto names = defaultFavouriteNames();
        const auto codes = defaultFavouriteCodes();
        for (std::size_t k = 0; k < names.size(); ++k) {
            entries.push_back({std::string(names[k]), static_cast<std::uint16_t>(codes[k])});
        }
    }
    favourites.FavCount = static_cast<std::int32_t>(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        favourites.FavNames[k] = entries[k].Name;
        favourites.FavCodes[k] = entries[k].Code;
    }

    for (std::size_t k = 0; k < entries.size(); ++k) {
        auto* button = new TFocusFrameButton(toQString(favourites.FavNames[k]), PnlSelect);
        FavButtons[k] = button;
        button->setObjectName(QStringLiteral("FavButton%1").arg(k));
        button->setAccessibleName(button->text().isEmpty()
                                      ? QStringLiteral("선택 도량형 %1").arg(k + 1)
                                      : button->text());
        button->setGeometry(FavouriteLeft, FavouriteTop + FavouriteStep * static_cast<int>(k),
                            FavouriteWidth, FavouriteHeight);
        connect(button, &QPushButton::clicked, this,
                [this, button] { guarded(this, [this, button] { OneOfButtonClick(button); }); });
        button->setProperty(TagProperty, static_cast<int>(favourites.FavCodes[k]));
        button->show();
    }
    updateTabOrder();
}

void TForm1::clearFavouritesBar() {
    for (QPushButton*& button : FavButtons) {
        delete button;
        button = nullptr;
    }
}

void TForm1::N6Click() {
    TFormSelectUnits* dialog = TFormSelectUnits::instance();
    if (dialog == nullptr) {
        return;
    }
    dialog->exec();
    afterDialog();
    if (!programFavourites().FavChanged) {
        return;
    }
    clearFavouritesBar();
    SelectedUnitsDisplay();
}

// --- Menu commands -----------------------------------------------------------

void TForm1::N3Click() {
    showHelpTopic(this, QStringLiteral("HLPCONTENT"));
}

void TForm1::MenuCalculatorClick() {
    // A calculator that started keeps the focus it took.
    if (runCalculator(this)) {
        afterDialog();
    }
}

void TForm1::MenuViewConstTableClick() {
    ShowConstTable = true;
    {
        TFrmConst window(this);
        window.exec();
    }
    afterDialog();
}

void TForm1::MenuMagnitudeClick() {
    ShowConstTable = false;
    {
        TFrmConst window(this);
        window.exec();
    }
    afterDialog();
}

void TForm1::N5Click() {
    {
        TAboutBox box(this);
        box.exec();
    }
    afterDialog();
}

void TForm1::afterDialog() {
    // Without a window manager nothing gives the window the keyboard back.
    if (!isActiveWindow()) {
        activateWindow();
    }
    backToInput();
}

} // namespace telvaro
