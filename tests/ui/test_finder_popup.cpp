// The finder popup of the main window ("단위 찾기...", Ctrl+F): typed keys, the
// input method's pre-edit text, choosing with keys and mouse, what a choice keeps
// of the rows and the value typed with the names, the hint, the accessibility
// tree, closing.
#include "ui/finder_popup.h"
#include "ui_harness.h"

#include <QAccessible>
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

public:
    TestFinderPopup() : MainWindowHarness(FavouritesUntouched) {}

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

    // Ctrl+F, the query typed, its first match chosen with Enter.
    void chooseFirst(const QString& query) {
        TFinderPopup* popup = openFinder();
        QVERIFY(popup != nullptr);
        typeKeys(popup->FindEdit, query);
        QVERIFY2(popup->FindList->count() > 0, qPrintable(query));
        QTest::keyClick(popup->FindEdit, Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
        QTRY_COMPARE(focused(), form->Edit1);
    }

    // The labels of the two selected rows.
    static QString selectedLabel(const QListWidget* list) {
        const int row = selectedRow(list);
        return row >= 0 ? list->item(row)->text() : QString();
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
        checkShown(2, 20, 6, "3.305785", "3.3058E+000"); // 1 평 in m², its partner
    }

    // Choosing a unit of another measure shows the measure as its button does,
    // the unit as the source and the measure's usual partner as the target, and
    // converts; a pair selects both rows; a measure selects the measure only.
    // Up and Down move through the matches.
    void choosing() {
        start();
        TFinderPopup* popup = openFinder();
        QVERIFY(popup != nullptr);
        // A unit of another measure: 3 평, the target the measure's partner, m².
        form->Edit1->setText(QStringLiteral("3"));
        typeKeys(popup->FindEdit, QStringLiteral("평"));
        QTest::keyClick(popup->FindEdit, Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
        checkShown(2, 20, 6, "9.917355", "9.9174E+000");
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
        checkShown(1, 5, 10, "1.864114", "1.8641E+000"); // km being the partner: mile
        checkEdit1FocusedAndSelected();

        // Enter with no match chooses nothing and keeps the popup open.
        QVERIFY(openFinder() == popup);
        QTest::keyClicks(popup->FindEdit, QStringLiteral("qqqqqqqq"));
        QCOMPARE(popup->FindList->count(), 0);
        QTest::keyClick(popup->FindEdit, Qt::Key_Return);
        QVERIFY(popup->isVisible());
        QTest::keyClick(popup->FindEdit, Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
        checkShown(1, 5, 10, "1.864114", "1.8641E+000");
        checkEdit1FocusedAndSelected();
        QVERIFY(recorder->boxes.isEmpty());
    }

    // A unit of the measure shown changes only the source row: the target the
    // user set stays. A pair still sets both rows.
    void keepsTarget() {
        start();
        form->Edit1->setText(QStringLiteral("2"));
        clickRow(form->ListBox2, 3); // cm
        QTRY_COMPARE(focused(), form->Edit1);
        chooseFirst(QStringLiteral("km"));
        checkShown(1, 5, 3, "200000", "2.0000E+005");
        chooseFirst(QStringLiteral("mile"));
        checkShown(1, 10, 3, "321868.8", "3.2187E+005");
        chooseFirst(QStringLiteral("in ft"));
        checkShown(1, 6, 7, "0.1666667", "1.6667E-001");
        // The target itself as the source: the measure's usual partner comes in
        // rather than ft → ft.
        chooseFirst(QStringLiteral("ft"));
        checkShown(1, 7, 5, "0.0006096", "6.0960E-004");
        // The partner itself: its second choice.
        chooseFirst(QStringLiteral("km"));
        checkShown(1, 5, 10, "1.242742", "1.2427E+000");
        checkEdit1FocusedAndSelected();
        QVERIFY(recorder->boxes.isEmpty());
    }

    // A unit of another measure takes the measure's usual partner as the target.
    void partnerOfAnotherMeasure_data() {
        QTest::addColumn<int>("from");        // the measure shown before
        QTest::addColumn<QString>("query");   // its first match is chosen
        QTest::addColumn<int>("measure");     // then shown
        QTest::addColumn<QString>("source");  // the source row's label
        QTest::addColumn<QString>("target");  // the target row's label
        QTest::addColumn<QString>("general"); // 1 source in target
        QTest::newRow("평 → m²") << 1 << "평" << 2 << "평"
                                 << "m²"
                                 << "3.305785";
        QTest::newRow("돈 → g") << 1 << "돈" << 7 << "돈"
                                << "gram"
                                << "3.75";
        QTest::newRow("℉ → ℃") << 1 << "℉" << TemperatureCode << "화씨[℉]"
                               << "섭씨[℃]"
                               << "-17.22222";
        QTest::newRow("psi → kPa") << 1 << "psi" << 12 << "psi"
                                   << "kPa"
                                   << "6.894757";
        QTest::newRow("mile → km") << 2 << "mile" << 1 << "mile"
                                   << "km"
                                   << "1.609344";
    }
    void partnerOfAnotherMeasure() {
        QFETCH(int, from);
        QFETCH(QString, query);
        QFETCH(int, measure);
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, general);
        start();
        QTest::mouseClick(form->MeasureButtons[static_cast<std::size_t>(from - 1)], Qt::LeftButton);
        form->Edit1->setText(QStringLiteral("1"));
        chooseFirst(query);
        QCOMPARE(form->CurMeasure, measure);
        QCOMPARE(form->Label3->text(), QString::fromUtf8(findMeasure(measure)->Caption));
        QCOMPARE(selectedLabel(form->ListBox1), source);
        QCOMPARE(selectedLabel(form->ListBox2), target);
        QCOMPARE(form->Edit2->text(), general);
        checkEdit1FocusedAndSelected();
        QVERIFY(recorder->boxes.isEmpty());
    }

    // A query that carried a value puts it into Edit1 and converts at once, as
    // Enter does; the field's text is selected for the next value.
    void carriedValue_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("value"); // then in Edit1
        QTest::addColumn<int>("measure");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("scientific");
        QTest::newRow("glued") << "25평"
                               << "25" << 2 << "평"
                               << "m²"
                               << "82.64463"
                               << "8.2645E+001";
        QTest::newRow("glued, a pair") << "5평 m2"
                                       << "5" << 2 << "평"
                                       << "m²"
                                       << "16.52893"
                                       << "1.6529E+001";
        QTest::newRow("numeral word") << "두 근"
                                      << "2" << 7 << "근"
                                      << "gram"
                                      << "1200"
                                      << "1.2000E+003";
        QTest::newRow("no blank, Latin") << "300psi"
                                         << "300" << 12 << "psi"
                                         << "kPa"
                                         << "2068.427"
                                         << "2.0684E+003";
        QTest::newRow("thousands") << "1,000 gram kg"
                                   << "1000" << 7 << "gram"
                                   << "kg"
                                   << "1"
                                   << "1.0000E+000";
    }
    void carriedValue() {
        QFETCH(QString, query);
        QFETCH(QString, value);
        QFETCH(int, measure);
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, general);
        QFETCH(QString, scientific);
        start();
        chooseFirst(query);
        QCOMPARE(form->Edit1->text(), value);
        QCOMPARE(form->CurMeasure, measure);
        QCOMPARE(selectedLabel(form->ListBox1), source);
        QCOMPARE(selectedLabel(form->ListBox2), target);
        QCOMPARE(form->Edit2->text(), general);
        QCOMPARE(form->Edit3->text(), scientific);
        checkEdit1FocusedAndSelected();
        QVERIFY(recorder->boxes.isEmpty());
    }

    // Where the decimal separator is ",", "." separates the thousands of a value, as
    // the command-line tool reads it there.
    void thousandsOfTheLocale() {
        TFinderPopup popup(nullptr, ',');
        popup.FindEdit->setText(QStringLiteral("1.000 kg to lb"));
        QTRY_COMPARE(popup.value(), QStringLiteral("1000"));
        QVERIFY(popup.FindList->count() > 0);
        QCOMPARE(popup.FindList->item(0)->text(),
                 TFinderPopup::matchText(finder::find("kg to lb", 1).front()));
        popup.FindEdit->setText(QStringLiteral("1,5 kg"));
        QTRY_COMPARE(popup.value(), QStringLiteral("1,5"));
    }

    // A value in the measure shown replaces the input and keeps both rows; a
    // query without one leaves the input as it is.
    void carriedValueKeepsRows() {
        start();
        chooseFirst(QStringLiteral("25평"));
        clickRow(form->ListBox2, 19); // 단보
        QTRY_COMPARE(focused(), form->Edit1);
        chooseFirst(QStringLiteral("600 평"));
        QCOMPARE(form->Edit1->text(), QStringLiteral("600"));
        checkShown(2, 20, 19, "1.999991", "2.0000E+000"); // 단보 is 991.74 m²
        chooseFirst(QStringLiteral("정보"));
        QCOMPARE(form->Edit1->text(), QStringLiteral("600"));
        checkShown(2, 21, 19, "6000", "6.0000E+003");
        checkEdit1FocusedAndSelected();
    }

    // The hint under the field names what one may type; each of its examples
    // finds what it promises, and it stays while the user types.
    void hint() {
        start();
        TFinderPopup* popup = openFinder();
        QVERIFY(popup != nullptr);
        QCOMPARE(popup->FindHint->text(), QStringLiteral("예: 25평 m2 · ㄷㅂ · psi kPa"));
        QVERIFY(popup->FindHint->isVisible());
        QVERIFY(popup->FindHint->geometry().top() >= popup->FindEdit->geometry().bottom());
        QVERIFY(popup->FindHint->geometry().bottom() <= popup->FindList->geometry().top());
        QCOMPARE(popup->FindEdit->accessibleDescription(), popup->FindHint->text());

        const QStringList examples =
            popup->FindHint->text().mid(QStringLiteral("예: ").size()).split(QStringLiteral(" · "));
        const QStringList expected = {QStringLiteral("면적 › 평 → m²"),
                                      QStringLiteral("면적 › 단보"),
                                      QStringLiteral("압력 › psi → kPa")};
        const QStringList values = {QStringLiteral("25"), QString(), QString()};
        QCOMPARE(examples.size(), expected.size());
        for (qsizetype k = 0; k < examples.size(); ++k) {
            typeKeys(popup->FindEdit, examples[k]);
            QVERIFY(popup->FindHint->isVisible());
            QVERIFY2(popup->FindList->count() > 0, qPrintable(examples[k]));
            QCOMPARE(popup->FindList->item(0)->text(), expected[k]);
            QCOMPARE(popup->value(), values[k]);
            QTest::keyClick(popup->FindEdit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(popup->FindEdit, Qt::Key_Backspace);
        }
        QTest::keyClick(popup->FindEdit, Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
    }

    // Assistive technology finds the popup among the application's windows, with
    // its field, its hint and every row of its list, named.
    void accessibleTree() {
        start();
        TFinderPopup* popup = openFinder();
        QVERIFY(popup != nullptr);
        typeKeys(popup->FindEdit, QStringLiteral("평"));
        const QStringList shown = rows(popup->FindList);
        QVERIFY(shown.size() >= 2);

        QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(app != nullptr);
        QAccessibleInterface* window = nullptr;
        for (int i = 0; i < app->childCount(); ++i) {
            if (app->child(i)->object() == popup) {
                window = app->child(i);
            }
        }
        QVERIFY2(window != nullptr, "the popup is not among the application's children");
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("단위 찾기"));

        // Everything below the popup's window, by role.
        QList<QAccessibleInterface*> all;
        std::function<void(QAccessibleInterface*)> collect = [&](QAccessibleInterface* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                all << node->child(i);
                collect(node->child(i));
            }
        };
        collect(window);
        const auto withRole = [&all](QAccessible::Role role) {
            QList<QAccessibleInterface*> found;
            for (QAccessibleInterface* node : all) {
                if (node->role() == role) {
                    found << node;
                }
            }
            return found;
        };
        const QList<QAccessibleInterface*> fields = withRole(QAccessible::EditableText);
        QCOMPARE(fields.size(), 1);
        QCOMPARE(fields.front()->object(), popup->FindEdit);
        QCOMPARE(fields.front()->text(QAccessible::Name), QStringLiteral("단위 찾기"));
        QCOMPARE(fields.front()->text(QAccessible::Description), popup->FindHint->text());
        QCOMPARE(fields.front()->text(QAccessible::Value), QStringLiteral("평"));
        QVERIFY(fields.front()->state().focused);

        QStringList texts;
        for (QAccessibleInterface* label : withRole(QAccessible::StaticText)) {
            texts << label->text(QAccessible::Name);
        }
        QVERIFY(texts.contains(QStringLiteral("단위 찾기")));
        QVERIFY(texts.contains(popup->FindHint->text()));

        const QList<QAccessibleInterface*> lists = withRole(QAccessible::List);
        QCOMPARE(lists.size(), 1);
        QCOMPARE(lists.front()->text(QAccessible::Name), QStringLiteral("찾은 단위"));
        QStringList items;
        for (QAccessibleInterface* item : withRole(QAccessible::ListItem)) {
            items << item->text(QAccessible::Name);
        }
        QCOMPARE(items, shown);
        QVERIFY(withRole(QAccessible::ListItem).front()->state().selected);

        QTest::keyClick(popup->FindEdit, Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
        checkEdit1FocusedAndSelected();
    }

    // With a value that fails, the choice reports it as Enter does, once; the
    // measure is shown, the results keep their texts.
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

        // A value typed with the query that overflows: it stays in Edit1, the
        // rows show the choice, the results keep their texts.
        popup = openFinder();
        QVERIFY(popup != nullptr);
        typeKeys(popup->FindEdit, QStringLiteral("1e4932 pc nm"));
        QCOMPARE(popup->FindList->item(0)->text(), QStringLiteral("길이 › pc(parsec) → nm"));
        QTest::keyClick(popup->FindEdit, Qt::Key_Return);
        QTRY_COMPARE(recorder->boxes.size(), 2);
        QCOMPARE(recorder->boxes.back().text, QStringLiteral("Floating point overflow."));
        backToWindow();
        QCOMPARE(form->CurMeasure, 1);
        QCOMPARE(form->Edit1->text(), QStringLiteral("1e4932"));
        QCOMPARE(selectedRow(form->ListBox1), 13);
        QCOMPARE(selectedRow(form->ListBox2), 0);
        QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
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

    // A click on a control of the main window closes the popup and does no
    // more: the button clicked is not pressed.
    void clickOnTheWindow() {
        start();
        TFinderPopup* popup = openFinder();
        QVERIFY(popup != nullptr);
        typeKeys(popup->FindEdit, QStringLiteral("평"));
        QTest::mouseClick(form->MeasureButtons[1], Qt::LeftButton); // 면적
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(form->CurMeasure, 1);
        QCOMPARE(form->Label3->text(), QStringLiteral("길이"));
        checkEdit1FocusedAndSelected();
        // The next click acts again.
        QTest::mouseClick(form->MeasureButtons[1], Qt::LeftButton);
        QCOMPARE(form->CurMeasure, 2);
    }

    // Another window taking the keyboard closes the popup, which leaves the
    // keyboard there; nothing is chosen.
    void anotherWindowActive() {
        start();
        TFinderPopup* popup = openFinder();
        QVERIFY(popup != nullptr);
        typeKeys(popup->FindEdit, QStringLiteral("평"));
        QWidget other;
        other.setGeometry(10, 10, 100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(other.isActiveWindow());
        QCOMPARE(form->CurMeasure, 1);
        other.close();
        backToWindow();
        checkEdit1FocusedAndSelected();
    }
};

QTEST_MAIN(TestFinderPopup)
#include "test_finder_popup.moc"
