// The unit commands of the main window: the items behind the separator in
// 유틸리티 (finder, swap, copy, stepping, every unit at once) and the result
// fields' click and context menu.
#include "all_units_form.h"
#include "catalogue/partners.h"
#include "engine/conversion.h"
#include "engine/number_text.h"
#include "error_report.h"
#include "finder/finder.h"
#include "finder_popup.h"
#include "main_form.h"
#include "text.h"
#include "unit_list_box.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <optional>
#include <string>
#include <vector>

namespace telvaro {

// --- Unit commands -----------------------------------------------------------

void TForm1::createUnitCommands() {
    struct Command {
        QAction** Item;
        const char* Name;
        QString Caption;
        QKeySequence Keys;
        void (TForm1::*Handler)();
    };
    const Command commands[] = {
        {&MenuFindUnit, "MenuFindUnit", QStringLiteral("단위 찾기..."),
         QKeySequence(Qt::CTRL | Qt::Key_F), &TForm1::MenuFindUnitClick},
        {&MenuSwapUnits, "MenuSwapUnits", QStringLiteral("단위 바꾸기"),
         QKeySequence(Qt::CTRL | Qt::Key_R), &TForm1::MenuSwapUnitsClick},
        {&MenuCopyGeneral, "MenuCopyGeneral", QStringLiteral("일반 표기 복사"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &TForm1::MenuCopyGeneralClick},
        {&MenuCopyScientific, "MenuCopyScientific", QStringLiteral("과학 표기 복사"),
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C), &TForm1::MenuCopyScientificClick},
        {&MenuSourceUp, "MenuSourceUp", QStringLiteral("원래 단위 위로"),
         QKeySequence(Qt::ALT | Qt::Key_Up), &TForm1::MenuSourceUpClick},
        {&MenuSourceDown, "MenuSourceDown", QStringLiteral("원래 단위 아래로"),
         QKeySequence(Qt::ALT | Qt::Key_Down), &TForm1::MenuSourceDownClick},
        {&MenuTargetUp, "MenuTargetUp", QStringLiteral("바꿀 단위 위로"),
         QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Up), &TForm1::MenuTargetUpClick},
        {&MenuTargetDown, "MenuTargetDown", QStringLiteral("바꿀 단위 아래로"),
         QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Down), &TForm1::MenuTargetDownClick},
        {&MenuAllUnits, "MenuAllUnits", QStringLiteral("모든 단위로 환산..."),
         QKeySequence(Qt::CTRL | Qt::Key_T), &TForm1::MenuAllUnitsClick},
    };
    MenuUnitsSeparator = N1->addSeparator();
    MenuUnitsSeparator->setObjectName(QStringLiteral("MenuUnitsSeparator"));
    for (const Command& command : commands) {
        QAction* action = N1->addAction(command.Caption);
        action->setObjectName(QLatin1String(command.Name));
        action->setShortcut(command.Keys);
        connectGuarded(action, &QAction::triggered, this, command.Handler);
        *command.Item = action;
    }
    // The target row also steps with Ctrl+Up and Ctrl+Down, which come first and
    // so show in the menu: some window managers (openbox, and so LXQt) keep
    // Alt+Shift+Up and Alt+Shift+Down for themselves.
    MenuTargetUp->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Up), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Up)});
    MenuTargetDown->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Down), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Down)});

    auto* selectAll = new SelectAllOnClick(this);
    for (QLineEdit* field : {Edit2, Edit3}) {
        field->installEventFilter(selectAll);
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint& at) { showResultMenu(field, at); });
    }
}

void TForm1::backToInput() {
    Edit1->setFocus(Qt::OtherFocusReason);
    // Called directly because setFocus() sends no focus event when Edit1 already has the focus;
    // the text would then not be selected again.
    Edit1Enter();
}

void TForm1::MenuFindUnitClick() {
    // The popup is built once and reused. The connections belong inside this block: made at every
    // opening, they would pile up and handle one choice several times.
    if (FinderPopup == nullptr) {
        FinderPopup = new TFinderPopup(this, DecimalSeparator);
        connect(FinderPopup, &TFinderPopup::closed, this, [this] { backToInput(); });
        connect(FinderPopup, &TFinderPopup::chosen, this,
                [this](int measure, int row, int toRow, const QString& value) {
                    guarded(this, [this, measure, row, toRow, value] {
                        FindUnitChoose(measure, row, toRow, value);
                    });
                });
    }
    // Over the unit lists; the input and both results stay in sight.
    const QRect lists(Panel1->mapToGlobal(QPoint(0, 0)), Panel1->size());
    // Position and width come from Panel1 in screen coordinates; the height is 260 whatever the
    // height of the panel.
    FinderPopup->popUp(QRect(lists.topLeft(), QSize(lists.width(), 260)));
}

void TForm1::FindUnitChoose(int measure, int row, int toRow, const QString& value) {
    const TMeasureInfo* info = findMeasure(measure);
    if (info == nullptr) {
        backToInput();
        return;
    }
    if (!value.isEmpty()) {
        Edit1->setText(value);
    }
    const int rows = static_cast<int>(info->rowCount());
    if (row < 0 || row >= rows) {
        // A measure: what its own button does.
        OneOfButtonClick(MeasureButtons[static_cast<std::size_t>(measure - 1)]);
        backToInput();
        return;
    }
    int target = toRow;
    if (measure == CurMeasure) {
        // The lists already show the measure: the target the user set stays,
        // unless it is the unit chosen, which would convert into itself; then the
        // unit's usual partner comes in.
        if (target < 0 || target >= rows) {
            target = ListBox2->currentRow();
            if (target == row) {
                const std::optional<std::size_t> partner =
                    partnerRow(measure, static_cast<std::size_t>(row));
                if (partner) {
                    target = static_cast<int>(*partner);
                }
            }
        }
    } else {
        // The measure's units and title, as its button shows them.
        CurMeasure = measure;
        ListBoxInit(info->Labels, toQString(info->Caption));
        if (target < 0 || target >= rows) {
            // Its usual partner, else row 0 as the button leaves it.
            const std::optional<std::size_t> partner =
                partnerRow(measure, static_cast<std::size_t>(row));
            target = partner ? static_cast<int>(*partner) : 0;
        }
    }
    ListBox1->setCurrentRow(row);
    if (target >= 0 && target < rows) {
        ListBox2->setCurrentRow(target);
    }
    // Converts as Enter in the input field does.
    ListBox1Click();
    backToInput();
}

void TForm1::ShowFinderWith(const QString& query) {
    MenuFindUnitClick();
    FinderPopup->FindEdit->setText(query);
}

namespace {

// The row of a measure that a unit named on the command line stands for: the
// label as the catalogue writes it (the desktop's search passes labels, and "mW"
// and "MW" differ only in the case the finder folds), else the one row the finder
// takes the name for.
std::optional<std::size_t> rowNamed(const TMeasureInfo& measure, const QString& name) {
    const std::string text = name.toStdString();
    for (std::size_t row = 0; row < measure.rowCount(); ++row) {
        if (measure.Labels[row] == text) {
            return row;
        }
    }
    return finder::resolveRow(measure.Code, text);
}

} // namespace

void TForm1::StartWith(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        return;
    }
    if (arguments.size() == 5 && arguments[0] == QLatin1String("--convert")) {
        bool isCode = false;
        const int code = arguments[1].toInt(&isCode);
        if (const TMeasureInfo* measure = isCode ? findMeasure(code) : nullptr) {
            const std::optional<std::size_t> from = rowNamed(*measure, arguments[2]);
            const std::optional<std::size_t> to = rowNamed(*measure, arguments[3]);
            if (from && to) {
                FindUnitChoose(code, static_cast<int>(*from), static_cast<int>(*to), arguments[4]);
                return;
            }
        }
        // A conversion this catalogue does not have: its words, as typed.
        ShowFinderWith(arguments.mid(2, 2).join(QLatin1Char(' ')));
        return;
    }
    if (arguments[0] == QLatin1String("--find")) {
        ShowFinderWith(arguments.mid(1).join(QLatin1Char(' ')));
        return;
    }
    const QString query =
        (arguments[0] == QLatin1String("--") ? arguments.mid(1) : arguments).join(QLatin1Char(' '));
    finder::NumberFormat format;
    format.decimalSeparator = DecimalSeparator;
    const finder::FindResult found = finder::findWithValue(query.toStdString(), 1, format);
    if (found.matches.empty()) {
        ShowFinderWith(query);
        return;
    }
    // A single unit goes to its usual partner also in the measure shown at start,
    // whose target no user has chosen yet: the conversion the desktop's search
    // shows for the same query.
    const finder::Match& first = found.matches.front();
    std::optional<std::size_t> target = first.toRow;
    if (first.row && !target) {
        target = partnerRow(first.measure, *first.row);
    }
    FindUnitChoose(first.measure, first.row ? static_cast<int>(*first.row) : -1,
                   target ? static_cast<int>(*target) : -1, QString::fromStdString(found.value));
}

void TForm1::MenuSwapUnitsClick() {
    const int from = ListBox1->currentRow();
    const int to = ListBox2->currentRow();
    // The focus goes back before the check and the conversion, so it is in the input field even if
    // nothing is selected or the value fails to convert.
    backToInput();
    if (from < 0 || to < 0) {
        return;
    }
    // Both rows were read beforehand, so 2 and 5 become 5 and 2. A row is valid in either list
    // because ListBoxInit fills both with the same labels.
    ListBox1->setCurrentRow(to);
    ListBox2->setCurrentRow(from);
    convertCurrentMeasure();
}

void TForm1::copyResult(const QLineEdit* field) {
    // Nothing to copy leaves the clipboard as it is.
    if (!field->text().isEmpty()) {
        QGuiApplication::clipboard()->setText(field->text());
    }
}

void TForm1::MenuCopyGeneralClick() {
    copyResult(Edit2);
    backToInput();
}

void TForm1::MenuCopyScientificClick() {
    copyResult(Edit3);
    backToInput();
}

void TForm1::showResultMenu(QLineEdit* field, const QPoint& at) {
    if (ResultMenu == nullptr) {
        ResultMenu = new QMenu(this);
        ResultMenu->setObjectName(QStringLiteral("ResultMenu"));
        ResultMenu->setAccessibleName(QStringLiteral("변환후의 값"));
        ResultMenuCopy = ResultMenu->addAction(QStringLiteral("복사"));
        ResultMenuCopy->setObjectName(QStringLiteral("ResultMenuCopy"));
    }
    // exec() waits until the menu closes and returns null if it is dismissed, which never equals
    // ResultMenuCopy. The menu is shared by both fields; the argument decides whose text is
    // copied.
    if (ResultMenu->exec(field->mapToGlobal(at)) == ResultMenuCopy) {
        copyResult(field);
        backToInput();
    }
}

void TForm1::stepRow(QListWidget* list, int step) {
    const int row = list->currentRow() + step;
    backToInput();
    // At the first or last row nothing moves and nothing converts.
    if (list->currentRow() < 0 || row < 0 || row >= list->count()) {
        return;
    }
    list->setCurrentRow(row);
    // The unit moved to is said before its result: "μm, = 25000 nm".
    spokenPrefix_ = list->item(row)->text() + QStringLiteral(", ");
    const QScopeGuard said([this] { spokenPrefix_.clear(); });
    convertCurrentMeasure();
}

void TForm1::MenuSourceUpClick() {
    stepRow(ListBox1, -1);
}

void TForm1::MenuSourceDownClick() {
    stepRow(ListBox1, 1);
}

void TForm1::MenuTargetUpClick() {
    stepRow(ListBox2, -1);
}

void TForm1::MenuTargetDownClick() {
    stepRow(ListBox2, 1);
}

void TForm1::MenuAllUnitsClick() {
    backToInput();
    const TMeasureInfo* measure = findMeasure(CurMeasure);
    const int from = ListBox1->currentRow();
    const int to = ListBox2->currentRow();
    if (measure == nullptr || from < 0 || to < 0 ||
        static_cast<std::size_t>(from) >= measure->rowCount() ||
        static_cast<std::size_t>(to) >= measure->rowCount()) {
        return;
    }
    // The texts a conversion to each row would show; an empty input shows none,
    // and a value that fails stops here with its report, as a conversion does.
    const QString input = Edit1->text();
    std::optional<Extended> value;
    if (!input.isEmpty()) {
        value = parseValue(input.toStdString(), DecimalSeparator);
    }
    std::vector<AllUnitsRow> rows;
    rows.reserve(measure->rowCount());
    for (std::size_t r = 0; r < measure->rowCount(); ++r) {
        AllUnitsRow row{toQString(measure->Labels[r]), QString(), QString()};
        if (value) {
            const Extended result =
                convertMeasure(*measure, *value, static_cast<std::size_t>(from), r);
            row.General = QString::fromStdString(formatGeneral(result, DecimalSeparator));
            row.Scientific = QString::fromStdString(formatScientific(result, DecimalSeparator));
        }
        rows.push_back(std::move(row));
    }
    const QString source = toQString(measure->Labels[static_cast<std::size_t>(from)]);
    const QString heading = input.isEmpty() ? source : input + QLatin1Char(' ') + source;

    TFormAllUnits window(this, heading, rows, to);
    if (window.exec() == QDialog::Accepted && window.chosenRow() >= 0) {
        ListBox2->setCurrentRow(window.chosenRow());
        backToInput();
        // The result is read with the input when the window has it back.
        focusReturning_ = true;
        const QScopeGuard returned([this] { focusReturning_ = false; });
        convertCurrentMeasure();
    }
    afterDialog();
}

} // namespace telvaro
