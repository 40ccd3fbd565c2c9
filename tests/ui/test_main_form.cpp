// The main window and its favourites bar, driven through their widgets with
// mouse and keyboard on the offscreen platform.
#include "engine/number_text.h"
#include "ui/const_table_form.h"
#include "ui/error_report.h"
#include "ui/help.h"
#include "ui_harness.h"
#include "worked_examples.h"

#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QSet>
#include <algorithm>
#include <pwd.h>
#include <span>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace telvaro;
using namespace telvaro::uitest;

class TestMainForm : public MainWindowHarness {
    Q_OBJECT

private slots:
    // The title is the file name without its folder and last extension, with every character after
    // the first made small. "TELVARO.EXE" loses ".EXE" and becomes "Telvaro"; "Unit.Conv.exe"
    // loses only ".exe", so the inner dot stays and the title is "Unit.conv". The first character
    // keeps its case, which is why "tELVARO" gives "telvaro" and not "Telvaro".
    void applicationTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/telvaro"
                               << "telvaro";
        QTest::newRow("capitals") << "C:/Programs/TELVARO.EXE"
                                  << "Telvaro";
        QTest::newRow("first kept small") << "/opt/tELVARO"
                                          << "telvaro";
        QTest::newRow("last extension only") << "/x/Unit.Conv.exe"
                                             << "Unit.conv";
        QTest::newRow("digits") << "/x/T2000"
                                << "T2000";
    }
    void applicationTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        // The path is passed in as an argument, so no window is needed and a row can name a path
        // that does not exist on this machine.
        QCOMPARE(applicationTitleFor(path), title);
    }

    // Right after start: length in both lists, "1" selected in Edit1, no results.
    void startState() {
        start();
        QCOMPARE(form->windowTitle(), QStringLiteral("단위 환산 프로그램 V1.20 beta II"));
        QCOMPARE(form->Label3->text(), QStringLiteral("길이"));
        QCOMPARE(rows(form->ListBox1), labelsOf(1));
        QCOMPARE(rows(form->ListBox2), labelsOf(1));
        QCOMPARE(form->ListBox1->item(0)->text(), QStringLiteral("nm"));
        QCOMPARE(selectedRow(form->ListBox1), 0);
        QCOMPARE(selectedRow(form->ListBox2), 0);
        QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
        checkEdit1FocusedAndSelected();
        // The results are empty rather than "1": the text in Edit1 is only a starting value, and
        // nothing is parsed or converted before the first Enter, row choice or measure button.
        // InValue and OutValue are zero below for the same reason.
        QCOMPARE(form->Edit2->text(), QString());
        QCOMPARE(form->Edit3->text(), QString());
        QCOMPARE(form->CurMeasure, 1);
        QCOMPARE(form->InValue, 0.0L);
        QCOMPARE(form->OutValue, 0.0L);
        QCOMPARE(u8(programFavourites().MostUsePath), favouritesPath());
        QCOMPARE(applicationHelpFile(), dir->filePath(QStringLiteral("telvaro.hlp")));
        QVERIFY(recorder->boxes.isEmpty());
    }

    // The window: client area 744 × 495 below the menu bar, fixed, no maximise
    // box, in the middle of the screen.
    void windowFrame() {
        start();
        // The menu bar's height depends on style and font, so it is read from the window instead
        // of written as a number. The 744 by 495 pixels belong to the central widget alone, and
        // the whole window is higher by exactly the bar.
        QCOMPARE(form->centralWidget()->geometry(), QRect(0, form->menuBar()->height(), 744, 495));
        QCOMPARE(form->size(), QSize(744, 495 + form->menuBar()->height()));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!form->windowIcon().isNull());
        QVERIFY(!form->BtnExit->icon().isNull());
        QVERIFY(!form->BitBtn1->icon().isNull());
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        const QPoint centre = form->screen()->availableGeometry().center();
        // A rectangle's centre is computed in whole pixels, so each of the two centres may be
        // rounded. The sum of the horizontal and vertical distance may therefore reach 2 before
        // the window counts as off centre.
        QVERIFY2((form->frameGeometry().center() - centre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("window centre %1,%2, screen centre %3,%4")
                                .arg(form->frameGeometry().center().x())
                                .arg(form->frameGeometry().center().y())
                                .arg(centre.x())
                                .arg(centre.y())));
    }

    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        // Names are plain ASCII identifiers and double as the row's name in the test log; captions
        // hold Korean text and have to be read as UTF-8.
        const auto row = [](const char* name, const char* parent, QRect geometry,
                            const char* caption, int pixelSize, bool bold) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent)
                                << geometry << QString::fromUtf8(caption) << pixelSize << bold;
        };
        // Each rectangle is relative to the parent named beside it. Edit2 at (176, 21) in Panel2,
        // which itself starts at (384, 56), lies at (560, 77) in the client area and ends at y 99.
        // Edit3 is a child of the client area although it lies over Panel2, so its (560, 101) is
        // already a client position, in the same column just below Edit2. Moving Panel2 would not
        // carry Edit3 along.
        row("Panel4", "Client", {8, 0, 361, 41}, "", 13, false);
        row("Label4", "Panel4", {112, 8, 161, 27}, "도량형 선택", 27, true);
        row("PnlCategory", "Client", {8, 48, 273, 440}, "", 13, false);
        row("Panel6", "Client", {288, 48, 81, 25}, "선택 도량형", 13, true);
        row("PnlSelect", "Client", {288, 80, 81, 409}, "", 13, false);
        row("Panel3", "Client", {376, 0, 361, 41}, "", 13, false);
        row("BitBtn1", "Panel3", {200, 8, 75, 28}, "계산기", 13, false);
        row("BtnExit", "Panel3", {280, 8, 73, 28}, "종료(&X)", 13, false);
        row("Bevel3", "Client", {376, 48, 361, 441}, "", 13, false);
        row("Panel2", "Client", {384, 56, 345, 73}, "", 13, false);
        row("Label1", "Panel2", {8, 6, 87, 15}, "변환전의 값", 15, true);
        row("Label2", "Panel2", {176, 5, 87, 15}, "변환후의 값", 15, true);
        row("Edit1", "Panel2", {8, 22, 161, 23}, "1", 15, false);
        row("Edit2", "Panel2", {176, 21, 161, 23}, "", 15, false);
        row("Edit3", "Client", {560, 101, 161, 23}, "", 15, false);
        row("Panel1", "Client", {384, 136, 345, 345}, "", 13, false);
        row("ListBox1", "Panel1", {8, 8, 161, 329}, "", 15, false);
        row("ListBox2", "Panel1", {176, 8, 161, 329}, "", 15, false);
        row("Bevel1", "PnlCategory", {2, 3, 269, 90}, "", 13, false);
        row("Bevel2", "PnlCategory", {2, 95, 269, 88}, "", 13, false);
        row("Bevel4", "PnlCategory", {2, 184, 269, 66}, "", 13, false);
        row("Bevel5", "PnlCategory", {2, 251, 269, 112}, "", 13, false);
        row("Bevel6", "PnlCategory", {2, 364, 269, 70}, "", 13, false);
    }
    void layout() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        start();
        // The lookup goes by object name across all widget classes, so one test body serves
        // panels, labels, buttons and fields. A renamed widget fails here before anything is read
        // from it.
        auto* widget = form->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), geometry);
        QVERIFY(widget->isVisible());
        QCOMPARE(widget->font().pixelSize(), pixelSize);
        QCOMPARE(widget->font().bold(), bold);
        // Panels and frames fall through the three casts and leave the text empty, which is what
        // their rows give as caption. Button texts are compared with their ampersand, so a lost
        // Alt key also fails.
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            text = button->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            text = edit->text();
        }
        QCOMPARE(text, caption);
    }

    // The rows of every list are at least as high as the given row height and
    // as the lines of their font, so that no row cuts into the next.
    void listRowsFitTheirText() {
        start();
        // This measure fills the lists well past their height: 37 rows of at least 15 pixels need
        // 555, and the list boxes are 329 high. The rows are thus checked in lists that have to
        // scroll.
        QTest::mouseClick(measureButton(10), Qt::LeftButton); // 37 rows
        const std::pair<QListWidget*, int> lists[] = {{form->ListBox1, 15}, {form->ListBox2, 15}};
        for (auto [list, given] : lists) {
            verifyRowsFitTheirText(list, given);
            // A failed check inside a helper returns only from the helper. Without this test the
            // loop would go on to the next list after a failure.
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }

    // The title keeps its place and grows with its caption.
    void titleFitsEveryCaption() {
        start();
        for (const TMeasureInfo& measure : allMeasures()) {
            QTest::mouseClick(measureButton(measure.Code), Qt::LeftButton);
            QCOMPARE(form->Label3->text(), u8(measure.Caption));
            QCOMPARE(form->Label3->pos(), QPoint(16, 4));
            // The label must be wide enough for the caption just set, yet end before the
            // calculator button. With the label starting at x 16 and BitBtn1 at x 200, a caption
            // may take at most 184 pixels. Both positions are relative to a parent, so the
            // comparison below holds only while the two share one.
            QVERIFY2(form->Label3->width() >= form->Label3->sizeHint().width(),
                     qPrintable(form->Label3->text()));
            QVERIFY(form->Label3->geometry().right() < form->BitBtn1->x());
        }
    }

    // The measure buttons at their places, and the spares on the places left.
    void measurePanel() {
        start();
        constexpr int columnLeft[] = {8, 72, 136, 200};
        const int rowTop[5][4] = {
            {26, 47, 68}, {115, 136, 157}, {203, 224}, {274, 295, 316, 337}, {385, 406}};
        QSet<QString> names;
        for (const TMeasureInfo& measure : allMeasures()) {
            auto* button = form->findChild<QPushButton*>(u8(measure.ButtonName));
            QVERIFY2(button != nullptr, measure.ButtonName.data());
            QCOMPARE(button, measureButton(measure.Code));
            QCOMPARE(button->parentWidget(), form->PnlCategory);
            QCOMPARE(button->text(), u8(measure.Caption));
            QCOMPARE(TForm1::tagOf(button), measure.Code);
            QCOMPARE(button->geometry(),
                     QRect(columnLeft[measure.ButtonColumn - 1],
                           rowTop[measure.Group - 1][measure.ButtonRow - 1], 65, 22));
            QVERIFY(button->isEnabled());
            names << button->objectName();
        }
        QCOMPARE(names.size(), MeasureCount);
        // Button1 and Button2 on columns 3 and 4 of the radiation group's second
        // row: core.Catalogue.RecordsOfTheCatalogue holds sparePlaces() to them.
        QCOMPARE(form->SpareButtons.size(), sparePlaces().size());
        for (std::size_t i = 0; i < sparePlaces().size(); ++i) {
            const PanelPlace& place = sparePlaces()[i];
            auto* spare = form->findChild<QPushButton*>(QStringLiteral("Button%1").arg(i + 1));
            QVERIFY(spare != nullptr);
            QCOMPARE(spare, form->SpareButtons[i]);
            QCOMPARE(spare->parentWidget(), form->PnlCategory);
            QCOMPARE(spare->text(), QStringLiteral("예  비"));
            QCOMPARE(spare->geometry(), QRect(columnLeft[place.Column - 1],
                                              rowTop[place.Group - 1][place.Row - 1], 65, 22));
            QVERIFY(!spare->isEnabled());
        }
        const QStringList captions = {
            QStringLiteral("기본 및 자주 사용하는 도량형"), QStringLiteral("에너지/빛 관련 도량형"),
            QStringLiteral("물리/기계 관련 도량형"), QStringLiteral("기계공학 관련 도량형"),
            QStringLiteral("방사선 관련 도량형")};
        const int labelTop[] = {8, 97, 185, 256, 367};
        for (int g = 0; g < 5; ++g) {
            auto* label = form->findChild<QLabel*>(QStringLiteral("Label%1").arg(g + 5));
            QVERIFY(label != nullptr);
            QCOMPARE(label->text(), captions[g]);
            QCOMPARE(label->pos(), QPoint(8, labelTop[g]));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 128, 128));
            QCOMPARE(label->font().pixelSize(), 15);
            QVERIFY(label->font().bold());
        }
    }

    // The buttons' places held against each other rather than against copied
    // numbers: in reading order, four to a row, each overlapping its left
    // neighbour and the row above by one pixel, the first column under the
    // group's caption, every button inside its group's frame and below its
    // caption; the spares fill the places the measures leave.
    void measureButtonsTileTheirGroups() {
        start();
        const char* frames[] = {"Bevel1", "Bevel2", "Bevel4", "Bevel5", "Bevel6"};
        for (const MeasureGroup& group : measureGroups()) {
            auto* caption = form->findChild<QLabel*>(u8(group.CaptionLabel));
            auto* frame = form->findChild<QWidget*>(QLatin1String(frames[group.Number - 1]));
            QVERIFY(caption != nullptr && frame != nullptr);
            QList<QPushButton*> buttons;
            for (int code : group.Codes) {
                buttons << measureButton(code);
            }
            for (std::size_t i = 0; i < sparePlaces().size(); ++i) {
                if (sparePlaces()[i].Group == group.Number) {
                    buttons << form->SpareButtons[i];
                }
            }
            std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
                return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
            });
            QCOMPARE(buttons.size(), 4 * group.ButtonRows);
            for (qsizetype i = 0; i < buttons.size(); ++i) {
                const QRect at = buttons[i]->geometry();
                const QString name = buttons[i]->objectName();
                QVERIFY2(frame->geometry().contains(at), qPrintable(name));
                QVERIFY2(at.top() > caption->geometry().bottom(), qPrintable(name));
                if (i % 4 == 0) {
                    QCOMPARE(at.left(), caption->x());
                } else {
                    QCOMPARE(at.left(), buttons[i - 1]->geometry().right());
                    QCOMPARE(at.top(), buttons[i - 1]->y());
                }
                if (i >= 4) {
                    QCOMPARE(at.top(), buttons[i - 4]->geometry().bottom());
                }
            }
        }
    }

    // Every control the user meets has a name for assistive technology.
    void accessibleNames() {
        start();
        // The search goes through all levels below the form but leaves out the form itself. Panels
        // and labels are checked as well as the controls that take input, so a new named widget of
        // either kind needs an accessible name too.
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            // Qt's own composite widgets name their parts; windows are named by
            // their titles.
            if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_") ||
                widget->isWindow()) {
                continue;
            }
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
    }

    void menuBar() {
        start();
        struct Item {
            const char* name;
            const char* caption;   // "-" for a separator
            const char* keys = ""; // the shortcuts, the menu's first; its own items have none
        };
        struct Menu {
            const char* name;
            const char* caption;
            std::vector<Item> items;
        };
        const std::vector<Menu> expected = {
            {"F1", "파일(&F)", {{"N6", "환경 설정..."}, {"X1", "종료(&X)"}}},
            {"N1",
             "유틸리티",
             {{"N2", "계산기"},
              {"MenuViewConstTable", "상수 테이블"},
              {"MenuMagnitude", "접두어 크기"},
              // The unit commands, after the menu's own items.
              {"MenuUnitsSeparator", "-"},
              {"MenuFindUnit", "단위 찾기...", "Ctrl+F"},
              {"MenuSwapUnits", "단위 바꾸기", "Ctrl+R"},
              {"MenuCopyGeneral", "일반 표기 복사", "Ctrl+Shift+C"},
              {"MenuCopyScientific", "과학 표기 복사", "Ctrl+Alt+C"},
              {"MenuSourceUp", "원래 단위 위로", "Alt+Up"},
              {"MenuSourceDown", "원래 단위 아래로", "Alt+Down"},
              {"MenuTargetUp", "바꿀 단위 위로", "Ctrl+Up; Alt+Shift+Up"},
              {"MenuTargetDown", "바꿀 단위 아래로", "Ctrl+Down; Alt+Shift+Down"},
              {"MenuAllUnits", "모든 단위로 환산...", "Ctrl+T"}}},
            {"H1", "도움말(&H)", {{"N3", "도움말 내용"}, {"N4", "-"}, {"N5", "이 프로그램은..."}}},
        };
        const QList<QAction*> menus = form->menuBar()->actions();
        QCOMPARE(menus.size(), qsizetype(expected.size()));
        for (std::size_t m = 0; m < expected.size(); ++m) {
            QAction* menuAction = menus[static_cast<qsizetype>(m)];
            QCOMPARE(menuAction->objectName(), QLatin1String(expected[m].name));
            QCOMPARE(menuAction->text(), QString::fromUtf8(expected[m].caption));
            const QList<QAction*> items = menuAction->menu()->actions();
            QCOMPARE(items.size(), qsizetype(expected[m].items.size()));
            for (std::size_t i = 0; i < expected[m].items.size(); ++i) {
                const Item& item = expected[m].items[i];
                QAction* action = items[static_cast<qsizetype>(i)];
                QCOMPARE(action->objectName(), QLatin1String(item.name));
                if (std::string_view(item.caption) == "-") {
                    QVERIFY(action->isSeparator());
                } else {
                    QCOMPARE(action->text(), QString::fromUtf8(item.caption));
                    const QList<QKeySequence> keys =
                        *item.keys == '\0'
                            ? QList<QKeySequence>()
                            : QKeySequence::listFromString(QString::fromLatin1(item.keys),
                                                           QKeySequence::PortableText);
                    QCOMPARE(action->shortcuts(), keys);
                }
            }
        }
    }

    // Tab walks the lists, the input and result fields, the two buttons of the
    // title bar, the measure buttons in code order, Edit3 and the favourites bar.
    void tabOrder() {
        start();
        // The list begins and ends with ListBox1 to prove that the walk closes into a ring. It
        // holds 6 + 54 + 1 + 5 + 1 = 67 names, reached with 66 Tab presses because the first is
        // focused directly. The five favourites are the defaults, as no favourites file was
        // written; adding a control that takes Tab focus means adding it here.
        QStringList expected = {"ListBox1", "ListBox2", "Edit1", "Edit2", "BtnExit", "BitBtn1"};
        for (const TMeasureInfo& measure : allMeasures()) {
            expected << u8(measure.ButtonName);
        }
        expected << "Edit3";
        for (int k = 0; k < 5; ++k) {
            expected << QStringLiteral("FavButton%1").arg(k);
        }
        expected << "ListBox1";
        form->ListBox1->setFocus(Qt::TabFocusReason);
        QStringList walked = {focused()->objectName()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            // Each key goes to the widget that has the focus at that moment. Sending them all to
            // one widget would not follow the chain.
            QTest::keyClick(focused(), Qt::Key_Tab);
            walked << focused()->objectName();
        }
        QCOMPARE(walked, expected);
        // Tabbing through the lists selects nothing and converts nothing.
        QCOMPARE(form->Edit2->text(), QString());
    }

    // Enter converts the current measure with the rows selected; an empty input
    // clears both results, without a message.
    void enterConverts() {
        start();
        pressEnter();
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("1.0000E+000"));
        checkEdit1FocusedAndSelected();
        QCOMPARE(form->Edit1->text(), QStringLiteral("1"));

        // The typed digits replace the old "1" because the check above made sure that it is
        // selected.
        typeText(QStringLiteral("12345678"));
        QCOMPARE(form->Edit2->text(), QStringLiteral("1")); // nothing converts while typing
        pressEnter();
        // The two fields round differently: Edit2 shows seven significant digits, so 12345678
        // becomes 1.234568E7, and Edit3 shows five with a three-digit exponent, 1.2346E+007. Both
        // lists are still at nm, so no factor takes part.
        QCOMPARE(form->Edit2->text(), QStringLiteral("1.234568E7"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("1.2346E+007"));
        checkEdit1FocusedAndSelected();

        QTest::keyClick(focused(), Qt::Key_Delete);
        QCOMPARE(form->Edit1->text(), QString());
        pressEnter();
        QCOMPARE(form->Edit2->text(), QString());
        QCOMPARE(form->Edit3->text(), QString());
        QVERIFY(recorder->boxes.isEmpty());
        // An empty input clears the results but is not parsed, so InValue still holds the number
        // of the Enter before.
        QCOMPARE(form->InValue, 12345678.0L);
    }

    // A row chosen with the mouse, with the arrow keys, or the row already
    // selected clicked again: the conversion runs at once and Edit1 gets the
    // focus back with its text selected.
    void listSelection() {
        start();
        // The target is still nm, and one inch is 2.54 cm or 25400000 nm, hence 2.54E7. Moving the
        // target to cm gives 2.54 and to m 0.0254. The expected values thus follow one length
        // through three targets without a new input.
        clickRow(form->ListBox1, 6); // in(inch)
        QCOMPARE(form->Edit2->text(), QStringLiteral("2.54E7"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("2.5400E+007"));
        checkEdit1FocusedAndSelected();

        clickRow(form->ListBox2, 3); // cm
        QCOMPARE(form->Edit2->text(), QStringLiteral("2.54"));
        checkEdit1FocusedAndSelected();

        // Back to the target list with Shift+Tab, then one row down: m(meter).
        QTest::keyClick(focused(), Qt::Key_Backtab);
        QCOMPARE(focused(), form->ListBox2);
        QTest::keyClick(focused(), Qt::Key_Down);
        QCOMPARE(selectedRow(form->ListBox2), 4);
        QCOMPARE(form->Edit2->text(), QStringLiteral("0.0254"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("2.5400E-002"));
        checkEdit1FocusedAndSelected();

        typeText(QStringLiteral("100"));
        // The selection does not change here, so a list that reacted only to a changed selection
        // would keep the old 0.0254. The new result, 100 inches as 2.54 m, shows that the click
        // itself starts the conversion.
        clickRow(form->ListBox2, 4); // the selected row again
        QCOMPARE(selectedRow(form->ListBox2), 4);
        QCOMPARE(form->Edit2->text(), QStringLiteral("2.54"));
        checkEdit1FocusedAndSelected();

        // Neither Ctrl with a click on the selected row nor the right button
        // leaves a list without its one selected row or selects another
        // without converting.
        form->Edit2->clear();
        // Ctrl with a click can toggle a row off in Qt's lists, which would leave no unit to
        // convert from. Edit2 was emptied first, so its refilled text proves that this click
        // converted.
        QTest::mouseClick(form->ListBox1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          form->ListBox1->visualItemRect(form->ListBox1->item(6)).center());
        QCOMPARE(selectedRow(form->ListBox1), 6);
        QCOMPARE(form->Edit2->text(), QStringLiteral("2.54"));
        // Emptied again, so that the right click on row 2 can be seen to do nothing: the selection
        // stays at row 6 and no result appears.
        form->Edit2->clear();
        QTest::mouseClick(form->ListBox1->viewport(), Qt::RightButton, {},
                          form->ListBox1->visualItemRect(form->ListBox1->item(2)).center());
        QCOMPARE(selectedRow(form->ListBox1), 6);
        QCOMPARE(form->Edit2->text(), QString());
        QVERIFY(recorder->boxes.isEmpty());
    }

    // A measure button fills both lists with its units, row 0 selected, shows its
    // caption as the title and converts the input from row 0 to row 0.
    void measureButtonConverts_data() {
        // Both lists go to row 0 of the new measure, so whatever that unit is, the result equals
        // the input. The rows therefore test the switch of measure and the number format, not the
        // factors. The empty input expects both fields empty.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("scientific");
        QTest::newRow("temperature") << 15 << "100"
                                     << "온도"
                                     << "100"
                                     << "1.0000E+002";
        QTest::newRow("pressure") << 12 << "2.5"
                                  << "압력"
                                  << "2.5"
                                  << "2.5000E+000";
        QTest::newRow("vacuum") << 44 << "760"
                                << "진공압력"
                                << "760"
                                << "7.6000E+002";
        QTest::newRow("code 19") << 19 << "1"
                                 << "열전달계수"
                                 << "1"
                                 << "1.0000E+000";
        QTest::newRow("code 30") << 30 << "1"
                                 << "엔트로피"
                                 << "1"
                                 << "1.0000E+000";
        QTest::newRow("code 51") << 51 << "1"
                                 << "열저항율"
                                 << "1"
                                 << "1.0000E+000";
        QTest::newRow("empty input") << 2 << ""
                                     << "면적"
                                     << ""
                                     << "";
    }
    void measureButtonConverts() {
        QFETCH(int, code);
        QFETCH(QString, input);
        QFETCH(QString, title);
        QFETCH(QString, general);
        QFETCH(QString, scientific);
        start();
        // Without an earlier result the empty input row would prove nothing, since the fields
        // start out empty. After this Enter the results are "1" and "1.0000E+000", and the measure
        // button has to replace or clear them.
        pressEnter(); // some earlier result
        QTest::keyClick(focused(), Qt::Key_Delete);
        typeText(input);
        QTest::mouseClick(measureButton(code), Qt::LeftButton);
        QCOMPARE(form->CurMeasure, code);
        QCOMPARE(form->Label3->text(), title);
        QCOMPARE(rows(form->ListBox1), labelsOf(code));
        QCOMPARE(rows(form->ListBox2), labelsOf(code));
        QCOMPARE(selectedRow(form->ListBox1), 0);
        QCOMPARE(selectedRow(form->ListBox2), 0);
        QCOMPARE(form->Edit2->text(), general);
        QCOMPARE(form->Edit3->text(), scientific);
        checkEdit1FocusedAndSelected();
        QVERIFY(recorder->boxes.isEmpty());
    }

    // The worked examples of the three conversions through the window: the
    // measure's button, rows chosen with the mouse, the value typed, Enter.
    void workedExamples_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("scientific");
        // A label that is no row of its measure gives -1. The data function cannot fail a single
        // row, so the value is passed on and the test body rejects it before any click.
        const auto rowOf = [](int code, std::string_view label) {
            return static_cast<int>(labelsOf(code).indexOf(u8(label)));
        };
        for (std::span<const examples::WorkedExample> table : examples::AllWorkedExamples) {
            for (const examples::WorkedExample& e : table) {
                // The three texts are filled in by one call, so a label that itself held a percent
                // sign and a digit would not be taken for a placeholder.
                const QString name = QStringLiteral("%1: '%2' %3 to %4")
                                         .arg(e.code)
                                         .arg(u8(e.input), u8(e.from), u8(e.to));
                QTest::newRow(name.toUtf8().constData())
                    << e.code << u8(e.input) << rowOf(e.code, e.from) << rowOf(e.code, e.to)
                    << u8(e.general) << u8(e.scientific);
            }
        }
        // The examples are joined by a conversion within one temperature scale other than the
        // first: row 2 to row 2 has to return the value as typed, with no offset left in it.
        QTest::newRow("same scale") << TemperatureCode << "1" << 2 << 2 << "1"
                                    << "1.0000E+000";
    }
    void workedExamples() {
        QFETCH(int, code);
        QFETCH(QString, input);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, general);
        QFETCH(QString, scientific);
        QVERIFY(from >= 0 && to >= 0); // both labels are rows of the measure
        start();
        // The order matters: the measure button puts both lists back to row 0, so the rows have to
        // be chosen after it. Each of these clicks already converts the "1" in Edit1 and selects
        // it again, which lets the typed input replace it. Only the last Enter yields the results
        // compared below.
        QTest::mouseClick(measureButton(code), Qt::LeftButton);
        clickRow(form->ListBox1, from);
        clickRow(form->ListBox2, to);
        typeText(input);
        pressEnter();
        QCOMPARE(form->Edit2->text(), general);
        QCOMPARE(form->Edit3->text(), scientific);
        checkEdit1FocusedAndSelected();
    }

    // While Edit1's text differs from the text last converted, and after a
    // conversion that failed, both results stand greyed and tell a screen reader
    // that they belong to the earlier value; a conversion makes them current
    // again. Typing alone converts nothing.
    void staleResults() {
        start();
        const QColor text = form->Edit1->palette().color(QPalette::Active, QPalette::Text);
        const QColor grey = form->Edit2->palette().color(QPalette::Disabled, QPalette::Text);
        QVERIFY(grey != text);
        const auto checkResults = [&](const char* general, const QString& earlier) {
            QCOMPARE(form->Edit2->text(), QString::fromUtf8(general));
            const QString description =
                earlier.isNull() ? QString()
                                 : QStringLiteral("이전 값 %1의 결과입니다").arg(earlier);
            for (QLineEdit* field : {form->Edit2, form->Edit3}) {
                QCOMPARE(field->palette().color(QPalette::Active, QPalette::Text),
                         earlier.isNull() ? text : grey);
                QCOMPARE(field->accessibleDescription(), description);
            }
        };
        QTest::mouseClick(measureButton(TemperatureCode), Qt::LeftButton);
        clickRow(form->ListBox1, 1); // 화씨
        clickRow(form->ListBox2, 0); // 섭씨
        typeText(QStringLiteral("100"));
        pressEnter();
        checkResults("37.77778", QString());

        typeText(QStringLiteral("36.5"));
        checkResults("37.77778", QStringLiteral("100"));
        pressEnter();
        checkResults("2.5", QString());
        // Typed back to the value converted: current again.
        typeText(QStringLiteral("36"));
        checkResults("2.5", QStringLiteral("36.5"));
        typeText(QStringLiteral(".5"));
        checkResults("2.5", QString());

        // After an error report, also when the text stays as converted.
        form->Edit1->selectAll();
        typeText(QStringLiteral("12a"));
        pressEnter();
        QCOMPARE(recorder->boxes.size(), 1);
        checkResults("2.5", QStringLiteral("36.5"));
        QTRY_COMPARE(focused(), form->Edit1);
        form->Edit1->setText(QStringLiteral("2E4931"));
        pressEnter();
        checkResults("1.111111E4931", QString());
        clickRow(form->ListBox2, 1); // 화씨 in 화씨
        checkResults("2E4931", QString());
        clickRow(form->ListBox1, 0); // 섭씨 in 화씨: too large
        QCOMPARE(recorder->boxes.size(), 2);
        checkResults("2E4931", QStringLiteral("2E4931"));
        clickRow(form->ListBox2, 0); // 섭씨 in 섭씨
        checkResults("2E4931", QString());
    }

    // A text that is not a number: the error report, with the program's title
    // as caption; what the handler did before the conversion stays done.
    void invalidInput() {
        start();
        // This leaves a known result behind, so that the failures below can be shown to change
        // nothing.
        pressEnter();
        typeText(QStringLiteral("12a"));
        pressEnter();
        QCOMPARE(recorder->boxes.size(), 1);
        const SeenBox box = recorder->boxes.takeFirst();
        // Taking the box out of the list lets the next failure be counted from zero again. The
        // caption is the title of the running program, which is this test program and not the
        // shipped one.
        QCOMPARE(box.caption, QStringLiteral("test_main_form"));
        QCOMPARE(box.text, QStringLiteral("'12a' is not a valid floating point value."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.buttonCount, 1);
        backToWindow();
        // The report quotes the text whole, also past a NUL character in it.
        const QString withNul = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
        // The text is three characters long with the NUL in the middle. A report built through a C
        // string would stop after the "1".
        form->Edit1->setText(withNul);
        pressEnter();
        QCOMPARE(recorder->boxes.size(), 1);
        QCOMPARE(recorder->boxes.takeFirst().text,
                 "'" + withNul + "' is not a valid floating point value.");
        backToWindow();
        form->Edit1->setText(QStringLiteral("12a"));
        form->Edit1->setCursorPosition(3);
        // Enter: results and value unchanged, Edit1 keeps the focus and the
        // typed text, the caret where it was.
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("1.0000E+000"));
        // Both values are those of the first Enter. A text that cannot be read fails before
        // InValue is stored, unlike an overflow in the conversion, where InValue already holds the
        // new number.
        QCOMPARE(form->InValue, 1.0L);
        QCOMPARE(form->OutValue, 1.0L);
        QCOMPARE(focused(), form->Edit1);
        QCOMPARE(form->Edit1->text(), QStringLiteral("12a"));
        QVERIFY(!form->Edit1->hasSelectedText());
        QCOMPARE(form->Edit1->cursorPosition(), 3);

        // A measure button: the new measure is shown, the conversion fails once
        // (filling the lists is no selection of the user's), the results stay
        // and the focus stays on the button.
        QTest::mouseClick(measureButton(2), Qt::LeftButton);
        // The count of exactly one matters: filling and selecting row 0 in two lists must not
        // start conversions of its own, or the same bad text would be reported again. The new
        // measure and its lists are in place by then, because they are set before the conversion
        // that fails.
        QCOMPARE(recorder->boxes.size(), 1);
        QCOMPARE(recorder->boxes.takeFirst().text,
                 QStringLiteral("'12a' is not a valid floating point value."));
        backToWindow();
        QCOMPARE(form->CurMeasure, 2);
        QCOMPARE(form->Label3->text(), QStringLiteral("면적"));
        QCOMPARE(rows(form->ListBox1), labelsOf(2));
        QCOMPARE(selectedRow(form->ListBox2), 0);
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        QCOMPARE(focused(), measureButton(2));

        // A list row: the row stays selected, the focus stays in the list.
        clickRow(form->ListBox1, 3);
        QCOMPARE(recorder->boxes.size(), 1);
        recorder->boxes.clear();
        backToWindow();
        QCOMPARE(selectedRow(form->ListBox1), 3);
        // The focus may come back only after further events once the box has closed, so the check
        // waits for it.
        QTRY_COMPARE(focused(), form->ListBox1);
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));

        // The text is quoted exactly as typed, blanks included.
        form->Edit1->setFocus();
        // Giving the field the focus from code is not relied on to select its text. Selecting it
        // here makes the typing replace "12a" instead of adding to it.
        form->Edit1->selectAll();
        typeText(QStringLiteral(" 1 000 "));
        pressEnter();
        QCOMPARE(recorder->boxes.size(), 1);
        QCOMPARE(recorder->boxes.front().text,
                 QStringLiteral("' 1 000 ' is not a valid floating point value."));
        // The box did not count as a first activation: Edit1 keeps its text.
        QCOMPARE(form->Edit1->text(), QStringLiteral(" 1 000 "));
    }

    // Overflow: the input is parsed (InValue holds it), the result is not.
    void overflow_data() {
        // An extended value reaches about 1.19e4932, so both large inputs can be read and fail
        // only while converting. In the temperature row the final result, 3.6e4931, would still
        // fit; the overflow comes from a step on the way. The vacuum row converts row 0 to row 0
        // and still fails, since 1e309 is beyond a double's limit of about 1.8e308.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("linear pc to nm") << 1 << "1e4932" << 14 << 0;
        QTest::newRow("temperature C to F") << 15 << "2e4931" << 0 << 1;
        QTest::newRow("vacuum beyond double") << 44 << "1e309" << 0 << 0;
    }
    void overflow() {
        QFETCH(int, code);
        QFETCH(QString, input);
        QFETCH(int, from);
        QFETCH(int, to);
        start();
        QTest::mouseClick(measureButton(code), Qt::LeftButton);
        clickRow(form->ListBox1, from);
        clickRow(form->ListBox2, to);
        // The clicks above have converted "1", so these are real results and not empty fields.
        // They are kept here to show that the failed conversion leaves them standing.
        const QString general = form->Edit2->text();
        const QString scientific = form->Edit3->text();
        const Extended before = form->OutValue;
        QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
        typeText(input);
        pressEnter();
        QCOMPARE(recorder->boxes.size(), 1);
        QCOMPARE(recorder->boxes.front().text, QStringLiteral("Floating point overflow."));
        QCOMPARE(recorder->boxes.front().caption, QStringLiteral("test_main_form"));
        // The input is stored before the conversion starts and stays stored when it fails, so
        // InValue is already the new number while OutValue and both fields are still the old ones.
        QCOMPARE(form->InValue, parseValue(input.toStdString(), '.'));
        QCOMPARE(form->OutValue, before);
        QCOMPARE(form->Edit2->text(), general);
        QCOMPARE(form->Edit3->text(), scientific);
    }

    // Without a favourites file, the five defaults; each behaves like the measure
    // panel's button of its measure.
    void defaultFavourites() {
        start();
        QCOMPARE(barCaptions(), QStringList({"체적", "유량", "질량", "압력", "온도"}));
        QCOMPARE(barTags(), QList<int>({3, 4, 7, 12, 15}));
        const QList<QPushButton*> buttons = bar();
        for (qsizetype k = 0; k < buttons.size(); ++k) {
            // Buttons stand 30 pixels apart from y 8, so the fifth is at 8 + 4 * 30 = 128. At a
            // height of 25 each leaves a gap of 5 to the next.
            QCOMPARE(buttons[k]->geometry(), QRect(8, 8 + 30 * static_cast<int>(k), 65, 25));
            QCOMPARE(buttons[k]->font().pixelSize(), 13);
            QVERIFY(buttons[k]->isVisible());
            QCOMPARE(form->FavButtons[static_cast<std::size_t>(k)], buttons[k]);
        }
        QCOMPARE(programFavourites().FavCount, 5);

        typeText(QStringLiteral("3"));
        // The typed 3 is converted from the first pressure unit to itself, so it comes back
        // unchanged. The checks are those made for a button of the measure panel.
        QTest::mouseClick(barButton(QStringLiteral("압력")), Qt::LeftButton);
        QCOMPARE(form->CurMeasure, 12);
        QCOMPARE(form->Label3->text(), QStringLiteral("압력"));
        QCOMPARE(rows(form->ListBox1), labelsOf(12));
        QCOMPARE(rows(form->ListBox2), labelsOf(12));
        QCOMPARE(form->Edit2->text(), QStringLiteral("3"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("3.0000E+000"));
        checkEdit1FocusedAndSelected();
        QVERIFY(!QFile::exists(favouritesPath())); // defaults are never written
    }

    // The bar built from favourites files as they may be found.
    void favouritesFile_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("tags");
        QTest::addColumn<QString>("error");
        const QStringList defaults = {"체적", "유량", "질량", "압력", "온도"};
        const QList<int> defaultTags = {3, 4, 7, 12, 15};
        QTest::newRow("no file") << false << QByteArray() << defaults << defaultTags << "";
        QTest::newRow("the defaults written")
            << true << DefaultsFile << defaults << defaultTags << "";
        QTest::newRow("empty file") << true << QByteArray() << QStringList() << QList<int>() << "";
        QTest::newRow("count 0") << true << QByteArray("0\r\n") << QStringList() << QList<int>()
                                 << "";
        QTest::newRow("negative count")
            << true << QByteArray("-3\r\n") << QStringList() << QList<int>() << "";
        QTest::newRow("file ends early")
            << true << QByteArray("2\r\n" + cp949("질량") + "\r\n7\r\n") << QStringList{"질량", ""}
            << QList<int>{7, 0} << "";
        QTest::newRow("blanks kept in names")
            << true << QByteArray("1\r\n " + cp949("체적") + "  \r\n3\r\n")
            << QStringList{" 체적  "} << QList<int>{3} << "";
        QTest::newRow("empty line before a code, words after a number")
            << true
            << QByteArray("2 entries\r\n" + cp949("질량") + "\r\n\r\n7 kg\r\n" + cp949("압력") +
                          "\r\n12\r\n")
            << QStringList{"질량", "압력"} << QList<int>{7, 12} << "";
        QTest::newRow("code glued to a word")
            << true << QByteArray("1\r\n" + cp949("질량") + "\r\n7kg\r\n") << QStringList()
            << QList<int>() << "Invalid numeric input.";
        QTest::newRow("count not a number") << true << QByteArray("five\r\n") << QStringList()
                                            << QList<int>() << "Invalid numeric input.";
        QTest::newRow("codes outside the catalogue")
            << true << QByteArray("3\r\nzero\r\n0\r\nminus one\r\n-1\r\nbig\r\n99\r\n")
            << QStringList{"zero", "minus one", "big"} << QList<int>{0, 65535, 99} << "";
        QTest::newRow("list names of 19, 30, 51")
            << true
            << QByteArray("3\r\n" + cp949("열전달게수") + "\r\n19\r\n" + cp949("비엔트로피") +
                          "\r\n30\r\n" + cp949("열저항률") + "\r\n51\r\n")
            << QStringList{"열전달게수", "비엔트로피", "열저항률"} << QList<int>{19, 30, 51} << "";
        QByteArray thirteen = "13\r\n";
        QStringList twelve;
        QList<int> twelveTags;
        for (int k = 1; k <= 13; ++k) {
            thirteen += "M" + QByteArray::number(k) + "\r\n" + QByteArray::number(k) + "\r\n";
            if (k <= 12) {
                twelve << QStringLiteral("M%1").arg(k);
                twelveTags << k;
            }
        }
        QTest::newRow("count above 12") << true << thirteen << twelve << twelveTags << "";
        QTest::newRow("bytes outside code page 949")
            << true << QByteArray("1\r\n\xC1\xFA\xFF\xB0\r\n7\r\n")
            << QStringList{QStringLiteral("질\uFFFD\uFFFD")} << QList<int>{7} << "";
    }
    void favouritesFile() {
        QFETCH(bool, present);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, tags);
        QFETCH(QString, error);
        if (present) {
            writeFile(favouritesPath(), bytes);
        }
        start();
        QCOMPARE(barCaptions(), captions);
        QCOMPARE(barTags(), tags);
        const QList<QPushButton*> buttons = bar();
        for (qsizetype k = 0; k < buttons.size(); ++k) {
            QCOMPARE(buttons[k]->geometry(), QRect(8, 8 + 30 * static_cast<int>(k), 65, 25));
        }
        if (error.isEmpty()) {
            QVERIFY(recorder->boxes.isEmpty());
        } else {
            QCOMPARE(recorder->boxes.size(), 1);
            QCOMPARE(recorder->boxes.front().text, error);
            QCOMPARE(recorder->boxes.front().caption, QStringLiteral("test_main_form"));
            QCOMPARE(recorder->boxes.front().icon, QMessageBox::Critical);
        }
        // The window opens all the same, in its start state.
        QVERIFY(form->isVisible());
        QCOMPARE(form->Label3->text(), QStringLiteral("길이"));
        QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
        QCOMPARE(form->Edit2->text(), QString());
        QCOMPARE(readFile(favouritesPath()), present ? bytes : QByteArray("<missing>"));
    }

    // A favourites button named as the measure list names it: its caption is the
    // list name, the title the caption of the measure's own button.
    void favouriteWithListName_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("19") << 19 << "열전달게수"
                            << "열전달계수";
        QTest::newRow("30") << 30 << "비엔트로피"
                            << "엔트로피";
        QTest::newRow("51") << 51 << "열저항률"
                            << "열저항율";
    }
    void favouriteWithListName() {
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(QString, title);
        // The UTF-8 copy of the name is a temporary that lives until the end of the whole
        // statement, so the pointer handed to cp949() stays valid during the call.
        writeFile(favouritesPath(), "1\r\n" + cp949(name.toUtf8().constData()) + "\r\n" +
                                        QByteArray::number(code) + "\r\n");
        start();
        QTest::mouseClick(barButton(name), Qt::LeftButton);
        QCOMPARE(form->CurMeasure, code);
        // The title is looked up by the measure's code and does not take over the button's text,
        // so the two differ for these three measures.
        QCOMPARE(form->Label3->text(), title);
        QCOMPARE(barButton(name)->text(), name);
        QCOMPARE(rows(form->ListBox1), labelsOf(code));
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
    }

    // A favourites button whose code names no measure changes nothing shown;
    // until a measure is chosen again, neither lists nor Enter convert.
    void favouriteOutsideTheMeasures_data() {
        QTest::addColumn<int>("code");
        QTest::newRow("0") << 0;
        QTest::newRow("past the last code") << MeasureCount + 1;
        QTest::newRow("65535") << 65535;
    }
    void favouriteOutsideTheMeasures() {
        QFETCH(int, code);
        writeFile(favouritesPath(), "1\r\nnone\r\n" + QByteArray::number(code) + "\r\n");
        start();
        QTest::mouseClick(measureButton(7), Qt::LeftButton);
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        QTest::mouseClick(barButton(QStringLiteral("none")), Qt::LeftButton);
        QCOMPARE(form->CurMeasure, code);
        QCOMPARE(form->Label3->text(), QStringLiteral("질량"));
        QCOMPARE(rows(form->ListBox1), labelsOf(7));
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        checkEdit1FocusedAndSelected();

        typeText(QStringLiteral("5"));
        pressEnter();
        clickRow(form->ListBox2, 1);
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        QCOMPARE(form->Edit3->text(), QStringLiteral("1.0000E+000"));
        QVERIFY(recorder->boxes.isEmpty());

        QTest::mouseClick(measureButton(1), Qt::LeftButton);
        QCOMPARE(form->Edit2->text(), QStringLiteral("5"));
    }

    // Mishaps with the favourites file: the program starts all the same, with the
    // defaults where there is no file to read, an empty bar and a report where the
    // file cannot be read.
    void damagedFavouritesFile_data() {
        QTest::addColumn<QString>("mishap");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("error");
        const QStringList defaults = {"체적", "유량", "질량", "압력", "온도"};
        // A directory in the file's place counts as no file, hence the defaults. A file that is
        // there but cannot be opened or read gives an empty bar and a report instead.
        QTest::newRow("a directory") << "directory" << defaults << "";
        QTest::newRow("unreadable") << "unreadable" << QStringList() << "File access denied.";
        QTest::newRow("read fails") << "read fails" << QStringList() << "Input/output error.";
        // The count is cut to twelve before any entry is read. The file holds a single one, so A
        // is followed by eleven buttons without a name, as in the row for a file that ends early.
        QStringList twelve = {"A"};
        for (int k = 1; k < 12; ++k) {
            twelve << QString();
        }
        QTest::newRow("count 2^31-1") << "huge count" << twelve << "";
        QTest::newRow("100 MB long") << "long" << QStringList{"A", "B"} << "";
    }
    void damagedFavouritesFile() {
        QFETCH(QString, mishap);
        QFETCH(QStringList, captions);
        QFETCH(QString, error);
        const QString path = favouritesPath();
        bool asNobody = false;
        if (mishap == "directory") {
            QVERIFY(QDir().mkdir(path));
        } else if (mishap == "unreadable") {
            writeFile(path, DefaultsFile);
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
            // File permissions do not stop the superuser, so the file would be read after all and
            // the expected error would not come.
            if (::geteuid() == 0) {
                // The superuser reads anything; start as an ordinary user.
                if (::getpwnam("nobody") == nullptr) {
                    QSKIP("the superuser reads anything, and there is no ordinary user");
                }
                // A folder the user may write in, holding a file the user may not read.
                QVERIFY(::chmod(QFile::encodeName(dir->path()).constData(), 0733) == 0);
                // Only noted here; the switch of user waits until all the files have been
                // prepared.
                asNobody = true;
            }
        } else if (mishap == "read fails") {
            // Opens like a file, fails on the first read.
            QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
        } else if (mishap == "huge count") {
            writeFile(path, "2147483647\r\nA\r\n1\r\n");
        } else {
            // The name lines themselves are short; 100 MB of further lines follow.
            QByteArray bytes = "2\r\nA\r\n1\r\nB\r\n2\r\n";
            // With its line end each line is 100 bytes. The 15 bytes at the front push the total
            // just past 100 MB, to 104857615, which the 64 spare bytes reserved below cover, so
            // the array is never moved while it grows.
            const QByteArray line(98, 'x');
            bytes.reserve(100 * 1024 * 1024 + 64);
            while (bytes.size() < 100 * 1024 * 1024) {
                bytes += line + "\r\n";
            }
            writeFile(path, bytes);
        }
        if (asNobody) {
            // Only the effective user changes. The real user stays the superuser, which is what
            // allows the way back right after start(). Coming back before the checks matters,
            // because a failed check leaves the function and the clean-up would then run as the
            // wrong user.
            QVERIFY(::seteuid(::getpwnam("nobody")->pw_uid) == 0);
        }
        start();
        if (asNobody) {
            QVERIFY(::seteuid(0) == 0);
        }
        QCOMPARE(barCaptions(), captions);
        if (error.isEmpty()) {
            QVERIFY(recorder->boxes.isEmpty());
        } else {
            QCOMPARE(recorder->boxes.size(), 1);
            QCOMPARE(recorder->boxes.front().text, error);
        }
        QVERIFY(form->isVisible());
        QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
    }

    // A name line of 20 MB is read up to the reader's limit and shown on its
    // button without hanging; its code lies beyond the limit, so the button's tag
    // is 0 and clicking it changes nothing.
    void longFavouriteName() {
        QByteArray bytes = "1\r\n";
        bytes += QByteArray(20 * 1024 * 1024, 'n');
        bytes += "\r\n7\r\n";
        writeFile(favouritesPath(), bytes);
        start();
        QCOMPARE(barTags(), QList<int>({0}));
        // The limit counts from the start of the file, so the first line, "1" with its two line
        // end bytes, uses up three of it. The rest is the name, at one byte a character.
        QCOMPARE(bar().front()->text().size(), static_cast<int>(FavouritesReadLimit) - 3);
        QTest::mouseClick(bar().front(), Qt::LeftButton);
        QCOMPARE(form->Label3->text(), QStringLiteral("길이"));
    }

    // The menu's windows: each opens modally over the main window; when it has
    // closed, input and results are as they were.
    void menuWindows_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<int>("table"); // ShowConstTable while shown; -1 not set
        QTest::newRow("constants") << "N1"
                                   << "MenuViewConstTable"
                                   << "telvaro::TFrmConst" << 1;
        QTest::newRow("prefixes") << "N1"
                                  << "MenuMagnitude"
                                  << "telvaro::TFrmConst" << 0;
        QTest::newRow("about") << "H1"
                               << "N5"
                               << "telvaro::TAboutBox" << -1;
        QTest::newRow("settings") << "F1"
                                  << "N6"
                                  << "telvaro::TFormSelectUnits" << -1;
    }
    void menuWindows() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, windowClass);
        QFETCH(int, table);
        start();
        pressEnter();
        typeText(QStringLiteral("7"));
        // The flag is first set to the opposite of what the menu item should choose, so a command
        // that forgot to set it cannot pass by luck. Rows with -1 do not look at it.
        ShowConstTable = table != 1;
        QString shownClass;
        bool shownTable = false;
        QWidget* owner = nullptr;
        // This has to be set up before the menu item is chosen, because a modal window holds up
        // that call until it closes. The callback only notes what it sees and then rejects the
        // dialog; a check inside it would leave just the callback and could keep the window open.
        const auto ran = nextModal<QDialog>([&](QDialog* shown) {
            shownClass = QString::fromLatin1(shown->metaObject()->className());
            shownTable = ShowConstTable;
            owner = shown->parentWidget();
            shown->reject();
        });
        chooseMenuItem(form->MainMenu1, form->findChild<QMenu*>(menu),
                       form->findChild<QAction*>(item));
        // If no dialog appeared, the noted values are still the initial ones, so this is checked
        // before they are used.
        QVERIFY(*ran);
        QCOMPARE(shownClass, windowClass);
        QCOMPARE(owner, form.get());
        if (table >= 0) {
            QCOMPARE(shownTable, table == 1);
        }
        QCOMPARE(form->Edit1->text(), QStringLiteral("7"));
        // The 7 was typed but never entered, so the result is still that of the earlier "1".
        // Opening or closing a dialog must not convert.
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        QCOMPARE(form->findChildren<TFrmConst*>().size(), 0); // destroyed when closed
        QVERIFY(recorder->boxes.isEmpty());
    }

    // BitBtn1 and the menu item both start the calculator; with none on the
    // PATH, the warning shows and nothing else changes.
    void calculator_data() {
        QTest::addColumn<bool>("button");
        QTest::newRow("BitBtn1") << true;
        QTest::newRow("N2") << false;
    }
    void calculator() {
        QFETCH(bool, button);
        start();
        pressEnter();
        // The old value is put back before the first check. A failed check leaves the function at
        // once, and the changed path would otherwise stay in force for the tests that follow.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(dir->path())); // an empty folder
        if (button) {
            QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        } else {
            chooseMenuItem(form->MainMenu1, form->N1, form->N2);
        }
        qputenv("PATH", path);
        QCOMPARE(recorder->boxes.size(), 1);
        QCOMPARE(recorder->boxes.front().icon, QMessageBox::Warning);
        QVERIFY(recorder->boxes.front().text.contains(QStringLiteral("계산기파일이 없습니다..")));
        QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
    }

    void exit_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("BtnExit") << "button";
        QTest::newRow("Alt+X") << "key";
        QTest::newRow("X1") << "menu";
    }
    void exit() {
        QFETCH(QString, how);
        start();
        if (how == "button") {
            QTest::mouseClick(form->BtnExit, Qt::LeftButton);
        } else if (how == "key") {
            // The key goes to the window, not to the button: Alt+X works through the X marked in
            // the button's caption, wherever the focus is.
            QTest::keyClick(form.get(), Qt::Key_X, Qt::AltModifier);
        } else {
            chooseMenuItem(form->MainMenu1, form->F1, form->X1);
        }
        // Closing may take effect only after further events, so the check waits for the window to
        // disappear.
        QTRY_VERIFY(!form->isVisible());
        QVERIFY(!QFile::exists(favouritesPath())); // nothing is saved at exit
    }
};

// This supplies main() with a QApplication and runs the slots. The class is declared in a source
// file, so the generated moc code has to be included after it.
QTEST_MAIN(TestMainForm)
#include "test_main_form.moc"
