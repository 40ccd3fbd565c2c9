// The finder popup of the main window ("단위 찾기...", Ctrl+F): typed keys, the
// input method's pre-edit text, choosing with keys and mouse, closing.
#include "ui/finder_popup.h"
#include "ui_harness.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>

using namespace telvaro;
using namespace telvaro::uitest;

namespace {

// Types text key by key, as a keyboard whose layout produces it directly
// (QTest's own typing knows only ASCII).
void typeKeys(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        const int key = c.unicode() < 0x80 ? QChar(c).toUpper().unicode() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// What the input method sends while a syllable is composed: the pre-edit text,
// and what it commits.
void composing(QWidget* field, const QString& commit, const QString& preedit) {
    QList<QInputMethodEvent::Attribute> attributes;
    if (!preedit.isEmpty()) {
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor,
                                                   static_cast<int>(preedit.size()), 1);
    }
    QInputMethodEvent event(preedit, attributes);
    event.setCommitString(commit);
    QApplication::sendEvent(field, &event);
}

} // namespace

class TestFinderPopup : public MainWindowHarness {
    Q_OBJECT

private:
    // Ctrl+F from Edit1: the popup shows with an empty field that has the focus.
    TFinderPopup* openFinder() {
        QTest::keyClick(focused(), Qt::Key_F, Qt::ControlModifier);
        TFinderPopup* popup = form->FinderPopup;
        if (popup == nullptr) {
            return nullptr;
        }
        if (!QTest::qWaitFor([popup] { return popup->isVisible(); }) ||
            !QTest::qWaitFor([popup] { return focused() == popup->FindEdit; })) {
            return nullptr;
        }
        return popup;
    }

    // The focus comes back with the activation of the main window.
    void checkEdit1FocusedAndSelected() {
        QTRY_COMPARE(focused(), form->Edit1);
        QCOMPARE(form->Edit1->selectedText(), form->Edit1->text());
    }

    void checkShown(int code, int from, int to, const char* general, const char* scientific) {
        QCOMPARE(form->CurMeasure, code);
        QCOMPARE(form->Label3->text(), QString::fromUtf8(findMeasure(code)->Caption));
        QCOMPARE(form->ListBox1->item(0)->text(), QString::fromUtf8(findMeasure(code)->Labels[0]));
        QCOMPARE(selectedRow(form->ListBox1), from);
        QCOMPARE(selectedRow(form->ListBox2), to);
        QCOMPARE(form->Edit2->text(), QString::fromUtf8(general));
        QCOMPARE(form->Edit3->text(), QString::fromUtf8(scientific));
    }

private slots:
    void initTestCase() { setUpCase(); }
    void init() { setUp(); }
    void cleanup() { tearDownNothingSaved(); }

    // The popup stands over the conversion area, its parts named; the menu item
    // opens it as Ctrl+F does, empty each time.
    void opens() {
        start();
        QCOMPARE(form->FinderPopup, nullptr); // made at its first use
        TFinderPopup* popup = openFinder();
        QVERIFY(popup != nullptr);
        const QRect area(form->Bevel3->mapToGlobal(QPoint(0, 0)), form->Bevel3->size());
        QVERIFY(area.contains(popup->geometry()));
        QCOMPARE(popup->FindEdit->text(), QString());
        QCOMPARE(popup->FindList->count(), 0);
        for (QWidget* widget : popup->findChildren<QWidget*>()) {
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) {
                QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
            }
        }
        QTest::keyClicks(popup->FindEdit, QStringLiteral("km"));
        QVERIFY(popup->FindList->count() > 0);
        QTest::keyClick(popup->FindEdit, Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
        checkEdit1FocusedAndSelected();

        QTest::mouseClick(form->MainMenu1, Qt::LeftButton, {},
                          form->MainMenu1->actionGeometry(form->N1->menuAction()).center());
        QTRY_VERIFY(form->N1->isVisible());
        QTest::mouseClick(form->N1, Qt::LeftButton, {},
                          form->N1->actionGeometry(form->MenuFindUnit).center());
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(popup->FindEdit->text(), QString());
        QCOMPARE(popup->FindList->count(), 0);
        QTRY_COMPARE(focused(), popup->FindEdit);
        QTest::keyClick(popup->FindEdit, Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
        checkEdit1FocusedAndSelected();
        QVERIFY(recorder->boxes.isEmpty());
    }

    // Matches read "측정량 › 단위", best first, the first one current, and
    // follow every typed key; Hangul typed as keys, syllable by syllable.
    void typedQueries_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("first");
        QTest::newRow("Hangul label") << "평"
                                      << "면적 › 평";
        QTest::newRow("Hangul, longer label") << "평방"
                                              << "면적 › 평방자";
        QTest::newRow("initials") << "ㄷㅂ"
                                  << "면적 › 단보";
        QTest::newRow("romanisation") << "pyeong"
                                      << "면적 › 평";
        QTest::newRow("measure caption") << "온도"
                                         << "온도";
        QTest::newRow("pair") << "평 m2"
                              << "면적 › 평 → m²";
    }
    void typedQueries() {
        QFETCH(QString, query);
        QFETCH(QString, first);
        start();
        TFinderPopup* popup = openFinder();
        QVERIFY(popup != nullptr);
        QStringList before;
        for (QChar c : query) {
            typeKeys(popup->FindEdit, QString(c));
            const QStringList now = rows(popup->FindList);
            QCOMPARE(popup->FindEdit->query(), popup->FindEdit->text());
            if (!now.isEmpty()) {
                QCOMPARE(popup->FindList->currentRow(), 0);
            }
            before = now;
        }
        QVERIFY(!before.isEmpty());
        QCOMPARE(before.front(), first);
        QCOMPARE(popup->FindEdit->text(), query);
        // The list follows the field back too.
        QTest::keyClick(popup->FindEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(popup->FindEdit, Qt::Key_Backspace);
        QCOMPARE(popup->FindList->count(), 0);
    }

    // A syllable still being composed searches: the query is the committed
    // text with the pre-edit text at the caret.
    void preeditText() {
        start();
        TFinderPopup* popup = openFinder();
        QVERIFY(popup != nullptr);
        QLineEdit* field = popup->FindEdit;

        composing(field, QString(), QStringLiteral("ㅍ"));
        QCOMPARE(popup->FindEdit->query(), QStringLiteral("ㅍ"));
        QCOMPARE(field->text(), QString());
        QVERIFY(rows(popup->FindList).contains(QStringLiteral("면적 › 평")));

        composing(field, QString(), QStringLiteral("펴"));
        QVERIFY(rows(popup->FindList).contains(QStringLiteral("면적 › 평")));

        composing(field, QString(), QStringLiteral("평"));
        QCOMPARE(popup->FindList->item(0)->text(), QStringLiteral("면적 › 평"));

        // "평" committed, "ㅂ" composed: "평ㅂ" finds 평방자.
        composing(field, QStringLiteral("평"), QStringLiteral("ㅂ"));
        QCOMPARE(field->text(), QStringLiteral("평"));
        QCOMPARE(popup->FindEdit->query(), QStringLiteral("평ㅂ"));
        QVERIFY(rows(popup->FindList).contains(QStringLiteral("면적 › 평방자")));
        QVERIFY(!rows(popup->FindList).contains(QStringLiteral("면적 › 평")));

        // The composition given up: the committed text alone again.
        composing(field, QString(), QString());
        QCOMPARE(popup->FindEdit->query(), QStringLiteral("평"));
        QCOMPARE(popup->FindList->item(0)->text(), QStringLiteral("면적 › 평"));

        // Enter chooses while the committed text stands.
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
        checkShown(2, 20, 0, "3.305785E28", "3.3058E+028"); // 1 평 in barn
    }

    // Choosing a unit does what the measure's button does, then selects the
    // unit as the source and converts; a pair selects both rows; a measure
    // selects the measure only. Up and Down move through the matches.
    void choosing() {
        start();
        TFinderPopup* popup = openFinder();
        QVERIFY(popup != nullptr);
        // A unit of another measure: 3 평, the target back at row 0 (barn).
        form->Edit1->setText(QStringLiteral("3"));
        typeKeys(popup->FindEdit, QStringLiteral("평"));
        QTest::keyClick(popup->FindEdit, Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
        checkShown(2, 20, 0, "9.917355E28", "9.9174E+028");
        checkEdit1FocusedAndSelected();

        // A pair, chosen by Down and Up from the first match.
        QVERIFY(openFinder() == popup);
        typeKeys(popup->FindEdit, QStringLiteral("평 m2"));
        const QStringList matches = rows(popup->FindList);
        QVERIFY(matches.size() >= 2);
        QTest::keyClick(popup->FindEdit, Qt::Key_Down);
        QCOMPARE(popup->FindList->currentRow(), 1);
        QTest::keyClick(popup->FindEdit, Qt::Key_Up);
        QTest::keyClick(popup->FindEdit, Qt::Key_Up); // stays on the first
        QCOMPARE(popup->FindList->currentRow(), 0);
        QCOMPARE(popup->FindList->item(0)->text(), QStringLiteral("면적 › 평 → m²"));
        QTest::keyClick(popup->FindEdit, Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_VERIFY(!popup->isVisible());
        checkShown(2, 20, 6, "9.917355", "9.9174E+000");
        checkEdit1FocusedAndSelected();

        // A measure: its units from row 0, nothing else chosen.
        QVERIFY(openFinder() == popup);
        typeKeys(popup->FindEdit, QStringLiteral("온도"));
        QCOMPARE(popup->FindList->item(0)->text(), QStringLiteral("온도"));
        QTest::keyClick(popup->FindEdit, Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
        checkShown(TemperatureCode, 0, 0, "3", "3.0000E+000");
        checkEdit1FocusedAndSelected();

        // A double-click on a match.
        QVERIFY(openFinder() == popup);
        QTest::keyClicks(popup->FindEdit, QStringLiteral("km"));
        const int km = static_cast<int>(rows(popup->FindList).indexOf(QStringLiteral("길이 › km")));
        QVERIFY(km >= 0);
        QListWidgetItem* item = popup->FindList->item(km);
        popup->FindList->scrollToItem(item);
        const QPoint at = popup->FindList->visualItemRect(item).center();
        QTest::mouseClick(popup->FindList->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(popup->FindList->currentRow(), km);
        QCOMPARE(focused(), popup->FindEdit); // the keyboard stays in the field
        QTest::mouseDClick(popup->FindList->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(!popup->isVisible());
        checkShown(1, 5, 0, "3E12", "3.0000E+012");
        checkEdit1FocusedAndSelected();

        // Enter with no match chooses nothing and keeps the popup open.
        QVERIFY(openFinder() == popup);
        QTest::keyClicks(popup->FindEdit, QStringLiteral("qqqqqqqq"));
        QCOMPARE(popup->FindList->count(), 0);
        QTest::keyClick(popup->FindEdit, Qt::Key_Return);
        QVERIFY(popup->isVisible());
        QTest::keyClick(popup->FindEdit, Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
        checkShown(1, 5, 0, "3E12", "3.0000E+012");
        checkEdit1FocusedAndSelected();
        QVERIFY(recorder->boxes.isEmpty());
    }

    // With a value that fails, the choice reports it as the measure's button
    // does, once; the measure is shown, the results keep their texts.
    void failingValue() {
        start();
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        form->Edit1->setText(QStringLiteral("12a"));
        TFinderPopup* popup = openFinder();
        QVERIFY(popup != nullptr);
        typeKeys(popup->FindEdit, QStringLiteral("평"));
        QTest::keyClick(popup->FindEdit, Qt::Key_Return);
        QTRY_COMPARE(recorder->boxes.size(), 1);
        QCOMPARE(recorder->boxes.front().text,
                 QStringLiteral("'12a' is not a valid floating point value."));
        backToWindow();
        QCOMPARE(form->CurMeasure, 2);
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
        QCOMPARE(form->Edit1->text(), QStringLiteral("12a"));
        QTRY_COMPARE(focused(), form->Edit1);
    }

    // A click outside the popup closes it; nothing is chosen.
    void clickOutside() {
        start();
        TFinderPopup* popup = openFinder();
        QVERIFY(popup != nullptr);
        typeKeys(popup->FindEdit, QStringLiteral("평"));
        const QPoint outside = popup->mapFromGlobal(form->Label4->mapToGlobal(QPoint(5, 5)));
        QTest::mouseClick(popup, Qt::LeftButton, {}, outside);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(form->CurMeasure, 1);
        checkEdit1FocusedAndSelected();
    }
};

QTEST_MAIN(TestFinderPopup)
#include "test_finder_popup.moc"
