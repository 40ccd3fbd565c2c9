// "모든 단위로 환산..." (Ctrl+T): the value of the input in every unit of the
// measure, each with the texts the result fields show; a row chosen there becomes
// the target. Driven with keys, menu and mouse on the offscreen platform.
#include "ui/all_units_form.h"
#include "ui_harness.h"

#include <QLabel>
#include <QScreen>
#include <QTableWidget>

using namespace telvaro;
using namespace telvaro::uitest;

namespace {

// The texts of one row of the every-unit window.
struct ShownRow {
    QString mark, label, general, scientific;
};

QList<ShownRow> shownRows(const TFormAllUnits* window) {
    QList<ShownRow> rows;
    const QTableWidget* grid = window->UnitGrid;
    for (int r = 0; r < grid->rowCount(); ++r) {
        rows.push_back({grid->item(r, TFormAllUnits::MarkColumn)->text(),
                        grid->item(r, TFormAllUnits::LabelColumn)->text(),
                        grid->item(r, TFormAllUnits::GeneralColumn)->text(),
                        grid->item(r, TFormAllUnits::ScientificColumn)->text()});
    }
    return rows;
}

void keyOnGrid(TFormAllUnits* window, Qt::Key key) {
    QTest::keyClick(window->UnitGrid, key);
}

} // namespace

class TestAllUnitsForm : public UnitCommandHarness {
    Q_OBJECT

public:
    TestAllUnitsForm() : UnitCommandHarness(FavouritesUntouched) {}

private slots:
    // Nothing of what the window did is saved.

    // The every-unit window lists each unit of the measure with exactly the two
    // texts the result fields show for it, the current target marked, for the
    // linear measures and the two converted by formula; an empty input shows no
    // values.
    void everyUnitTexts_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("heading");
        QTest::newRow("length") << 1 << "1" << 4 << 3 << "1 m(meter)";
        QTest::newRow("area, 평") << 2 << "3" << 20 << 6 << "3 평";
        QTest::newRow("temperature") << TemperatureCode << "100" << 0 << 1 << "100 섭씨[℃]";
        QTest::newRow("vacuum") << VacuumCode << "50" << 0 << 16 << "50 mmHg.V";
        QTest::newRow("empty input") << 1 << "" << 4 << 3 << "m(meter)";
    }
    void everyUnitTexts() {
        QFETCH(int, code);
        QFETCH(QString, input);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, heading);
        start();
        show(code, input, from, to);
        const Extended inValue = form->InValue;
        const Extended outValue = form->OutValue;
        QList<ShownRow> shown;
        QString title, shownHeading;
        int current = -1;
        bool centred = false;
        ModalDriver<TFormAllUnits> everyUnit([&](TFormAllUnits* window) {
            shown = shownRows(window);
            title = window->windowTitle();
            shownHeading = window->HeadingLabel->text();
            current = window->UnitGrid->currentRow();
            const QPoint centre = window->screen()->availableGeometry().center();
            centred = (window->frameGeometry().center() - centre).manhattanLength() <= 2;
            QTRY_COMPARE(focused(), window->UnitGrid);
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) {
                    QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
                }
            }
            keyOnGrid(window, Qt::Key_Escape);
        });
        QTest::keyClick(focused(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(everyUnit.shown, 1);
        backToWindow();
        checkEdit1FocusedAndSelected();
        QCOMPARE(title, QStringLiteral("모든 단위로 환산"));
        QCOMPARE(shownHeading, heading);
        QVERIFY(centred);
        QCOMPARE(current, to);
        // Escape chose nothing; looking converted nothing.
        QCOMPARE(selectedRow(form->ListBox2), to);
        QCOMPARE(form->InValue, inValue);
        QCOMPARE(form->OutValue, outValue);

        const QStringList labels = labelsOf(code);
        QCOMPARE(shown.size(), labels.size());
        for (int r = 0; r < labels.size(); ++r) {
            const ShownRow& row = shown[r];
            QCOMPARE(row.label, labels[r]);
            QCOMPARE(row.mark, r == to ? QStringLiteral("▶") : QString());
            clickRow(form->ListBox2, r);
            QCOMPARE(row.general, form->Edit2->text());
            QCOMPARE(row.scientific, form->Edit3->text());
            if (input.isEmpty()) {
                QCOMPARE(row.general, QString());
            }
        }
        QVERIFY(recorder->boxes.isEmpty());
    }

    // Enter or a double-click on a row makes it the target and closes the
    // window; the close button chooses nothing. The menu item opens it too.
    void everyUnitChooses() {
        start();
        show(1, QStringLiteral("1"), 5, 3); // km to cm
        {
            ModalDriver<TFormAllUnits> everyUnit([](TFormAllUnits* window) {
                keyOnGrid(window, Qt::Key_Down);
                keyOnGrid(window, Qt::Key_Return);
            });
            QTest::keyClick(focused(), Qt::Key_T, Qt::ControlModifier);
            QCOMPARE(everyUnit.shown, 1);
        }
        backToWindow();
        checkResult(5, 4, "1000", "1.0000E+003"); // km to m(meter)
        checkEdit1FocusedAndSelected();

        {
            ModalDriver<TFormAllUnits> everyUnit([](TFormAllUnits* window) {
                QTableWidget* grid = window->UnitGrid;
                QTableWidgetItem* item = grid->item(10, TFormAllUnits::LabelColumn); // mile
                grid->scrollToItem(item);
                const QPoint at = grid->visualItemRect(item).center();
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
            });
            chooseMenuItem(form->MainMenu1, form->N1, form->MenuAllUnits);
            QCOMPARE(everyUnit.shown, 1);
        }
        backToWindow();
        checkResult(5, 10, "0.6213712", "6.2137E-001");
        checkEdit1FocusedAndSelected();

        {
            ModalDriver<TFormAllUnits> everyUnit([](TFormAllUnits* window) {
                keyOnGrid(window, Qt::Key_Up);
                QTest::mouseClick(window->BtnClose, Qt::LeftButton);
            });
            form->Edit2->clear();
            QTest::keyClick(focused(), Qt::Key_T, Qt::ControlModifier);
            QCOMPARE(everyUnit.shown, 1);
        }
        backToWindow();
        QCOMPARE(selectedRow(form->ListBox2), 10);
        QCOMPARE(form->Edit2->text(), QString());
        checkEdit1FocusedAndSelected();
        QVERIFY(recorder->boxes.isEmpty());
    }
};

QTEST_MAIN(TestAllUnitsForm)
#include "test_all_units_form.moc"
