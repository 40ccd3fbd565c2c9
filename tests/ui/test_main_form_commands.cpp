// The unit commands of the main window: swapping, copying, stepping the rows, and
// the reports of the commands that convert, driven with keys, menu and mouse on the
// offscreen platform. The every-unit window: test_all_units_form.cpp; the finder
// popup: test_finder_popup.cpp.
#include "ui/all_units_form.h"
#include "ui/finder_popup.h"
#include "ui_harness.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>

using namespace telvaro;
using namespace telvaro::uitest;

class TestMainFormCommands : public UnitCommandHarness {
    Q_OBJECT

public:
    TestMainFormCommands() : UnitCommandHarness(FavouritesUntouched) {}

private slots:
    // Nothing of what the commands did is saved.

    // The menu items are named for assistive technology by their captions.
    void menuItemsNamed() {
        start();
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(form->N1);
        QVERIFY(menu != nullptr);
        QStringList names;
        for (int i = 0; i < menu->childCount(); ++i) {
            names << menu->child(i)->text(QAccessible::Name);
        }
        for (QAction* item : {form->MenuFindUnit, form->MenuSwapUnits, form->MenuCopyGeneral,
                              form->MenuCopyScientific, form->MenuSourceUp, form->MenuSourceDown,
                              form->MenuTargetUp, form->MenuTargetDown, form->MenuAllUnits}) {
            QVERIFY2(names.contains(item->text()), qPrintable(item->text()));
        }
    }

    // No two commands share a key, and none takes an access key of the window
    // (Alt+F, Alt+H, Alt+X).
    void keysAreDistinct() {
        start();
        QList<QKeySequence> keys = {QKeySequence(Qt::ALT | Qt::Key_F),
                                    QKeySequence(Qt::ALT | Qt::Key_H),
                                    QKeySequence(Qt::ALT | Qt::Key_X)};
        for (QAction* action : form->findChildren<QAction*>()) {
            for (const QKeySequence& key : action->shortcuts()) {
                QVERIFY2(!keys.contains(key), qPrintable(key.toString()));
                keys << key;
            }
        }
        // Nine commands, two of them with a second key, and F1 for the help.
        QCOMPARE(keys.size(), 3 + 9 + 2 + 1);
    }

    // The keys reach their commands from every control of the window: none of
    // the fields, lists or buttons keeps them for itself.
    void keysFromEveryControl() {
        start();
        show(1, QStringLiteral("1"), 6, 3); // in(inch) to cm
        QList<QWidget*> controls = {form->Edit1,    form->Edit2,       form->Edit3,
                                    form->ListBox1, form->ListBox2,    form->BtnExit,
                                    form->BitBtn1,  measureButton(54), form->FavButtons[0]};
        int from = 6, to = 3;
        for (QWidget* control : controls) {
            const QByteArray name = control->objectName().toLatin1();
            control->setFocus(Qt::TabFocusReason);
            QCOMPARE(focused(), control);
            QTest::keyClick(control, Qt::Key_R, Qt::ControlModifier);
            std::swap(from, to);
            QVERIFY2(selectedRow(form->ListBox1) == from && selectedRow(form->ListBox2) == to,
                     name.constData());
            QVERIFY2(focused() == form->Edit1, name.constData());

            control->setFocus(Qt::TabFocusReason);
            QTest::keyClick(control, Qt::Key_Down, Qt::AltModifier);
            QTest::keyClick(focused(), Qt::Key_Up, Qt::AltModifier);
            QVERIFY2(selectedRow(form->ListBox1) == from, name.constData());

            control->setFocus(Qt::TabFocusReason);
            QTest::keyClick(control, Qt::Key_Down, Qt::ControlModifier);
            QVERIFY2(selectedRow(form->ListBox2) == to + 1, name.constData());
            QTest::keyClick(focused(), Qt::Key_Up, Qt::ControlModifier);
            QVERIFY2(selectedRow(form->ListBox2) == to, name.constData());

            control->setFocus(Qt::TabFocusReason);
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
            QVERIFY2(QGuiApplication::clipboard()->text() == form->Edit3->text(), name.constData());
            QVERIFY2(focused() == form->Edit1, name.constData());
        }
        QCOMPARE(form->CurMeasure, 1);
        QVERIFY(form->isVisible());
        QVERIFY(recorder->boxes.isEmpty());
    }

    // Ctrl+R and the menu item swap the two rows and convert; the focus is back
    // in Edit1 with its text selected, also after the menu was used with the
    // mouse.
    void swapUnits() {
        start();
        show(1, QStringLiteral("1"), 6, 3); // in(inch) to cm
        checkResult(6, 3, "2.54", "2.5400E+000");
        QTest::keyClick(focused(), Qt::Key_R, Qt::ControlModifier);
        checkResult(3, 6, "0.3937008", "3.9370E-001");
        checkEdit1FocusedAndSelected();

        chooseMenuItem(form->MainMenu1, form->N1, form->MenuSwapUnits);
        checkResult(6, 3, "2.54", "2.5400E+000");
        checkEdit1FocusedAndSelected();

        // Temperature converts by its formulas both ways; the text typed but not
        // yet entered is what converts.
        show(TemperatureCode, QStringLiteral("1"), 0, 1); // 섭씨 to 화씨
        form->Edit1->setFocus();
        form->Edit1->selectAll();
        typeText(QStringLiteral("100"));
        QTest::keyClick(focused(), Qt::Key_R, Qt::ControlModifier);
        checkResult(1, 0, "37.77778", "3.7778E+001");
        checkEdit1FocusedAndSelected();
        QVERIFY(recorder->boxes.isEmpty());
    }

    // Each copy key puts its result on the clipboard and leaves the focus in
    // Edit1; an empty result leaves the clipboard as it was.
    void copyKeys() {
        start();
        show(1, QStringLiteral("1"), 5, 4); // km to m(meter)
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("before"));
        QTest::keyClick(focused(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("1000"));
        checkEdit1FocusedAndSelected();
        QTest::keyClick(focused(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("1.0000E+003"));
        checkEdit1FocusedAndSelected();
        // Plain Ctrl+C still copies the selection of Edit1.
        QTest::keyClick(focused(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("1"));

        form->Edit1->clear();
        pressEnter(); // clears both results
        QCOMPARE(form->Edit2->text(), QString());
        clipboard->setText(QStringLiteral("kept"));
        QTest::keyClick(focused(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(focused(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("kept"));
        QCOMPARE(focused(), form->Edit1);
    }

    // A click in a result field selects its whole text; a double-click too.
    void resultFieldClick() {
        start();
        show(1, QStringLiteral("1"), 10, 6); // mile to in(inch)
        QCOMPARE(form->Edit2->text(), QStringLiteral("63360"));
        for (QLineEdit* field : {form->Edit2, form->Edit3}) {
            const QPoint inside(field->width() / 3, field->height() / 2);
            QTest::mouseClick(field, Qt::LeftButton, {}, inside);
            QCOMPARE(focused(), field);
            QCOMPARE(field->selectedText(), field->text());
            field->deselect();
            QTest::mouseDClick(field, Qt::LeftButton, {}, inside);
            QCOMPARE(field->selectedText(), field->text());
            QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), field->text());
        }
    }

    // The context menu of both result fields holds one item, "복사", which
    // copies the field's whole text and gives Edit1 the focus back.
    void resultContextMenu() {
        start();
        show(1, QStringLiteral("3"), 7, 4); // ft(feet) to m(meter)
        QCOMPARE(form->Edit2->text(), QStringLiteral("0.9144"));
        for (QLineEdit* field : {form->Edit2, form->Edit3}) {
            QGuiApplication::clipboard()->setText(QStringLiteral("before"));
            QStringList items;
            bool ran = false;
            QTimer::singleShot(0, [&] {
                QTRY_VERIFY(QApplication::activePopupWidget() == form->ResultMenu);
                ran = true;
                for (QAction* action : form->ResultMenu->actions()) {
                    items << action->text();
                }
                QTest::mouseClick(form->ResultMenu, Qt::LeftButton, {},
                                  form->ResultMenu->actionGeometry(form->ResultMenuCopy).center());
            });
            const QPoint at(10, 10);
            QContextMenuEvent request(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
            QApplication::sendEvent(field, &request);
            QVERIFY(ran);
            QCOMPARE(items, QStringList{QStringLiteral("복사")});
            QCOMPARE(QGuiApplication::clipboard()->text(), field->text());
            backToWindow();
            checkEdit1FocusedAndSelected();
        }
        QVERIFY(!form->ResultMenu->accessibleName().isEmpty());
    }

    // Alt+Up/Down step the source row, Ctrl+Up/Down and Alt+Shift+Up/Down the
    // target row, and convert at once; nothing moves past the first or last row. The keys work
    // from the lists too, and never move the list that has the focus itself.
    void stepping() {
        start();
        struct Step {
            Qt::KeyboardModifiers modifiers;
            Qt::Key key;
            int from, to;
            const char* general;
            const char* scientific;
        };
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        const Qt::KeyboardModifiers altShift = Qt::AltModifier | Qt::ShiftModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        // Length, "1", from nm to nm.
        const Step steps[] = {
            {alt, Qt::Key_Down, 1, 0, "1000", "1.0000E+003"},       // μm to nm
            {altShift, Qt::Key_Down, 1, 1, "1", "1.0000E+000"},     // μm to μm
            {altShift, Qt::Key_Down, 1, 2, "0.001", "1.0000E-003"}, // μm to mm
            {alt, Qt::Key_Up, 0, 2, "1E-6", "1.0000E-006"},         // nm to mm
            {alt, Qt::Key_Up, 0, 2, "1E-6", "1.0000E-006"},         // the first row stays
            {altShift, Qt::Key_Up, 0, 1, "0.001", "1.0000E-003"},   // nm to μm
            {ctrl, Qt::Key_Down, 0, 2, "1E-6", "1.0000E-006"},      // nm to mm
            {ctrl, Qt::Key_Up, 0, 1, "0.001", "1.0000E-003"},       // nm to μm
            {ctrl, Qt::Key_Up, 0, 0, "1", "1.0000E+000"},           // nm to nm
            {ctrl, Qt::Key_Up, 0, 0, "1", "1.0000E+000"},           // the first row stays
        };
        int i = 0;
        for (const Step& step : steps) {
            QTest::keyClick(focused(), step.key, step.modifiers);
            checkResult(step.from, step.to, step.general, step.scientific);
            QVERIFY2(focused() == form->Edit1, qPrintable(QString::number(i)));
            QCOMPARE(form->Edit1->selectedText(), form->Edit1->text());
            ++i;
        }

        // The last row: no further step, no conversion.
        const int last = form->ListBox2->count() - 1;
        clickRow(form->ListBox2, last);
        form->Edit2->clear();
        QTest::keyClick(focused(), Qt::Key_Down, altShift);
        QCOMPARE(selectedRow(form->ListBox2), last);
        QCOMPARE(form->Edit2->text(), QString());
        checkEdit1FocusedAndSelected();

        // From the target list: the source row moves, the target stays.
        clickRow(form->ListBox2, 3); // cm
        form->ListBox2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->ListBox2, Qt::Key_Down, alt);
        checkResult(1, 3, "0.0001", "1.0000E-004"); // μm to cm
        checkEdit1FocusedAndSelected();
        form->ListBox1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->ListBox1, Qt::Key_Up, altShift);
        checkResult(1, 2, "0.001", "1.0000E-003");
        checkEdit1FocusedAndSelected();

        // From the menu with the mouse.
        chooseMenuItem(form->MainMenu1, form->N1, form->MenuSourceDown);
        checkResult(2, 2, "1", "1.0000E+000");
        checkEdit1FocusedAndSelected();
        QVERIFY(recorder->boxes.isEmpty());
    }

    // Every command that converts reports a value that fails as a conversion
    // does, once, in the same report; the results keep their texts, and the
    // focus is back in Edit1 with the text selected.
    void failingValue_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("message");
        const QString invalid = QStringLiteral("'12a' is not a valid floating point value.");
        const QString overflow = QStringLiteral("Floating point overflow.");
        const int ctrl = Qt::ControlModifier;
        const int alt = Qt::AltModifier;
        const int altShift = Qt::AltModifier | Qt::ShiftModifier;
        QTest::newRow("swap") << 1 << "12a" << int(Qt::Key_R) << ctrl << invalid;
        QTest::newRow("source down") << 1 << "12a" << int(Qt::Key_Down) << alt << invalid;
        QTest::newRow("target down") << 1 << "12a" << int(Qt::Key_Down) << altShift << invalid;
        QTest::newRow("every unit") << 1 << "12a" << int(Qt::Key_T) << ctrl << invalid;
        QTest::newRow("every unit, temperature")
            << TemperatureCode << "12a" << int(Qt::Key_T) << ctrl << invalid;
        QTest::newRow("every unit, vacuum overflow")
            << VacuumCode << "1e309" << int(Qt::Key_T) << ctrl << overflow;
        QTest::newRow("swap, vacuum overflow")
            << VacuumCode << "1e309" << int(Qt::Key_R) << ctrl << overflow;
    }
    void failingValue() {
        QFETCH(int, code);
        QFETCH(QString, input);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, message);
        start();
        ModalDriver<TFormAllUnits> everyUnit;
        QTest::mouseClick(measureButton(code), Qt::LeftButton);
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        clickRow(form->ListBox2, 1);
        const QString general = form->Edit2->text();
        const QString scientific = form->Edit3->text();
        form->Edit1->setText(input);
        QTest::keyClick(focused(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(recorder->boxes.size(), 1);
        QCOMPARE(recorder->boxes.front().text, message);
        backToWindow();
        QCOMPARE(form->Edit2->text(), general);
        QCOMPARE(form->Edit3->text(), scientific);
        QCOMPARE(form->Edit1->text(), input);
        checkEdit1FocusedAndSelected();
        QCOMPARE(everyUnit.shown, 0);
    }
    // What a choice in the finder does to the lists and the input, from length
    // shown with nm → cm and "1" typed: a unit of the measure shown changes the
    // source alone, one of another measure takes that measure's usual partner as
    // the target, a pair sets both, a measure is its button, a value typed with
    // the query replaces the input; all convert at once.
    void findUnitChoose_data() {
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("code");      // then shown
        QTest::addColumn<int>("from");      // the source row
        QTest::addColumn<int>("to");        // the target row
        QTest::addColumn<QString>("input"); // Edit1
        QTest::addColumn<QString>("general");
        const auto row = [](const char* name, int measure, int unit, int toRow, const char* value,
                            int code, int from, int to, const char* input, const char* general) {
            QTest::newRow(name) << measure << unit << toRow << QString::fromUtf8(value) << code
                                << from << to << QString::fromUtf8(input)
                                << QString::fromUtf8(general);
        };
        row("a unit of the measure shown", 1, 5, -1, "", 1, 5, 3, "1", "100000");   // km → cm
        row("a pair in the measure shown", 1, 5, 4, "", 1, 5, 4, "1", "1000");      // km → m
        row("a unit of another measure", 2, 20, -1, "", 2, 20, 6, "1", "3.305785"); // 평 → m²
        row("a pair in another measure", 2, 20, 5, "", 2, 20, 5, "1", "33057.85");  // 평 → cm²
        row("a measure", 2, -1, -1, "", 2, 0, 0, "1", "1");
        row("the measure shown", 1, -1, -1, "", 1, 0, 0, "1", "1"); // as its button
        row("a value, another measure", 2, 20, -1, "25", 2, 20, 6, "25", "82.64463");
        row("a value, the measure shown", 1, 10, -1, "2.5", 1, 10, 3, "2.5", "402336");
        row("a value and a measure", 7, -1, -1, "3", 7, 0, 0, "3", "3");
        row("a row past the last: the measure", 1, 99, -1, "", 1, 0, 0, "1", "1");
        // The unit the target already is: the measure's usual partner comes in,
        // rather than cm → cm.
        row("the target's own unit", 1, 3, -1, "", 1, 3, 5, "1", "1E-5"); // cm → km
    }
    void findUnitChoose() {
        QFETCH(int, measure);
        QFETCH(int, row);
        QFETCH(int, toRow);
        QFETCH(QString, value);
        QFETCH(int, code);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, input);
        QFETCH(QString, general);
        start();
        show(1, QStringLiteral("1"), 0, 3); // nm → cm
        form->FindUnitChoose(measure, row, toRow, value);
        QCOMPARE(form->CurMeasure, code);
        QCOMPARE(form->Label3->text(), QString::fromUtf8(findMeasure(code)->Caption));
        QCOMPARE(form->Edit1->text(), input);
        QCOMPARE(selectedRow(form->ListBox1), from);
        QCOMPARE(selectedRow(form->ListBox2), to);
        QCOMPARE(form->Edit2->text(), general);
        checkEdit1FocusedAndSelected();
        QVERIFY(recorder->boxes.isEmpty());
    }

    // The command line at start: a query, its first match chosen as in the finder;
    // a conversion by measure code and labels; the finder on a query that finds
    // nothing or that --find gives.
    void startWith_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code"); // then shown
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("finder"); // the finder's query; empty: no finder
        const auto row = [](const char* name, QStringList arguments, int code, int from, int to,
                            const char* input, const char* general, const char* finder) {
            QTest::newRow(name) << arguments << code << from << to << QString::fromUtf8(input)
                                << QString::fromUtf8(general) << QString::fromUtf8(finder);
        };
        const auto words = [](const char* text) {
            return QString::fromUtf8(text).split(QLatin1Char(' '));
        };
        row("nothing", {}, 1, 0, 3, "1", "1E-7", "");
        row("a query", {QStringLiteral("25평 m2")}, 2, 20, 6, "25", "82.64463", "");
        row("a query in words", words("25평 m2"), 2, 20, 6, "25", "82.64463", "");
        row("a single unit", {QStringLiteral("5평")}, 2, 20, 6, "5", "16.52893", "");
        // Also in the measure shown: km's partner is km, so its second choice.
        row("a unit of the measure shown", words("5 km"), 1, 5, 10, "5", "3.106856", "");
        row("a pair without a value", words("psi를 kPa로"), 12, 16, 12, "1", "6.894757", "");
        row("a value with a sign", words("-- -40 화씨 섭씨"), 15, 1, 0, "-40", "-40", "");
        row("a conversion", words("--convert 12 psi kPa 3"), 12, 16, 12, "3", "20.68427", "");
        // Labels that differ only in case, as the desktop's search hands them on.
        row("a conversion of mW", words("--convert 11 mW W(Watts) 5"), 11, 10, 7, "5", "0.005", "");
        row("a conversion of MW", words("--convert 11 MW kW 5"), 11, 9, 8, "5", "5000", "");
        row("a conversion of mBq", words("--convert 40 mBq Bq 3"), 40, 5, 6, "3", "0.003", "");
        row("nothing found", {QStringLiteral("firefox")}, 1, 0, 3, "1", "1E-7", "firefox");
        row("the finder asked", words("--find 25평 m2"), 1, 0, 3, "1", "1E-7", "25평 m2");
        row("a conversion of unknown units", words("--convert 2 nosuch m² 1"), 1, 0, 3, "1", "1E-7",
            "nosuch m²");
        row("a conversion of no measure", words("--convert 99 평 m² 1"), 1, 0, 3, "1", "1E-7",
            "평 m²");
    }
    void startWith() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, input);
        QFETCH(QString, general);
        QFETCH(QString, finder);
        start();
        show(1, QStringLiteral("1"), 0, 3); // nm → cm
        form->StartWith(arguments);
        QCOMPARE(form->CurMeasure, code);
        QCOMPARE(selectedRow(form->ListBox1), from);
        QCOMPARE(selectedRow(form->ListBox2), to);
        QCOMPARE(form->Edit1->text(), input);
        QCOMPARE(form->Edit2->text(), general);
        const bool finderShown = form->FinderPopup != nullptr && form->FinderPopup->isVisible();
        QCOMPARE(finderShown, !finder.isEmpty());
        if (finderShown) {
            QCOMPARE(form->FinderPopup->FindEdit->text(), finder);
            QTRY_VERIFY(form->FinderPopup->FindEdit->hasFocus());
            form->FinderPopup->close();
        }
        QVERIFY(recorder->boxes.isEmpty());
    }

    // A choice without a measure changes nothing, not even the input.
    void findUnitChooseNoMeasure() {
        start();
        show(1, QStringLiteral("1"), 0, 3);
        for (int measure : {0, -1, MeasureCount + 1}) {
            form->FindUnitChoose(measure, 2, 4, QStringLiteral("7"));
            QCOMPARE(form->CurMeasure, 1);
            QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
            checkResult(0, 3, "1E-7", "1.0000E-007");
            checkEdit1FocusedAndSelected();
        }
    }
};

QTEST_MAIN(TestMainFormCommands)
#include "test_main_form_commands.moc"
