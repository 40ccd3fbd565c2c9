// What a screen reader reads of the windows beyond their names and roles: the
// input field's text whole, a list's current row, the help as a document, the
// About box's labels. The events are checked again on the accessibility bus
// (ui.test_screen_reader_bus); what Orca says of them, by tests/ui/orca_hears.py.
#include "ui/about_box.h"
#include "ui/help.h"
#include "ui/main_form.h"
#include "ui_harness.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

using namespace telvaro;
using namespace telvaro::uitest;

namespace {

struct FocusEvent {
    QObject* object;
    int child;
};

QList<FocusEvent>& focusEvents() {
    static QList<FocusEvent> events;
    return events;
}

void recordFocus(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus) {
        focusEvents().push_back({event->object(), event->child()});
    }
}

QAccessibleInterface* accessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class TestScreenReader : public MainWindowHarness {
    Q_OBJECT

private slots:
    void initTestCase() {
        UiFixture::initTestCase();
        listenAsScreenReader(recordFocus);
    }

    // The input answers for its whole text, whatever offset is asked: a text
    // attribute run that ends before the last character makes Orca read "25" as
    // "2". It stays editable through the interface; the results do not.
    void inputReadsWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("digits") << QStringLiteral("25");
        QTest::newRow("letters") << QStringLiteral("abc");
        QTest::newRow("Hangul") << QStringLiteral("두 근");
    }
    void inputReadsWhole() {
        QFETCH(QString, text);
        start();
        form->Edit1->setText(text);
        QAccessibleInterface* input = accessibleOf(form->Edit1);
        QAccessibleTextInterface* reading = input->textInterface();
        QVERIFY(reading != nullptr);
        QCOMPARE(reading->characterCount(), text.size());
        QCOMPARE(reading->text(0, reading->characterCount()), text);
        for (int offset = 0; offset <= text.size(); ++offset) {
            int start = -1;
            int end = -1;
            reading->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, text.size());
        }
        QCOMPARE(input->text(QAccessible::Value), text);
        QVERIFY(input->state().editable);
        QVERIFY(!input->state().readOnly);

        QAccessibleEditableTextInterface* editing = input->editableTextInterface();
        QVERIFY(editing != nullptr);
        editing->insertText(0, QStringLiteral("1"));
        QCOMPARE(form->Edit1->text(), QStringLiteral("1") + text);
        editing->deleteText(0, 1);
        QCOMPARE(form->Edit1->text(), text);
        QVERIFY(accessibleOf(form->Edit2)->editableTextInterface() == nullptr);
    }

    // A unit command moves a list's row while the input keeps the focus: no
    // screen reader is told that the row has the focus. A list that gets the
    // focus tells its current row as focused.
    void listRowFocusedOnlyWithTheList() {
        if (!QAccessible::isActive()) {
            QSKIP("no accessibility bus: the events are checked by ui.test_screen_reader_bus");
        }
        start();
        focusEvents().clear();
        form->MenuSourceDownClick();
        form->MenuTargetDownClick();
        QCOMPARE(focused(), form->Edit1);
        for (const FocusEvent& event : focusEvents()) {
            QVERIFY2(event.object != form->ListBox1 && event.object != form->ListBox2,
                     "a list's row told as focused while the input has the focus");
        }
        focusEvents().clear();
        form->ListBox2->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY([] {
            for (const FocusEvent& event : focusEvents()) {
                if (event.child == 1) {
                    return true;
                }
            }
            return false;
        }());
        QCOMPARE(focusEvents().last().object, form->ListBox2);
        QCOMPARE(focusEvents().last().child, form->ListBox2->currentRow());
    }

    // The help reads as a document: its text without the marks Qt keeps for
    // tables and frames, one character per caret position, lines as laid out,
    // and a caret the arrow keys move.
    void helpReadsAsADocument() {
        QPointer<THelpWindow> window = new THelpWindow(nullptr);
        QVERIFY(window->openTopic(QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/telvaro.hlp"),
                                  QStringLiteral("HLPCONTENT")));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTextBrowser* browser = window->HelpBrowser;

        QAccessibleInterface* document = accessibleOf(browser);
        QCOMPARE(document->role(), QAccessible::Document);
        QCOMPARE(document->text(QAccessible::Name), QStringLiteral("도움말 내용"));
        QVERIFY(document->state().readOnly);
        QAccessibleTextInterface* reading = document->textInterface();
        QVERIFY(reading != nullptr);
        const QString text = reading->text(0, reading->characterCount());
        QCOMPARE(reading->characterCount(), browser->document()->characterCount() - 1);
        for (const QChar mark : {QChar(0xFDD0), QChar(0xFDD1), QChar(0x2029), QChar(0xFFFC)}) {
            QVERIFY2(!text.contains(mark), qPrintable(QString::number(mark.unicode(), 16)));
        }
        QVERIFY(text.contains(QStringLiteral("Telvaro 단위 환산 프로그램")));
        QVERIFY(text.contains(QStringLiteral("이 프로그램은")));

        // The caret moves with the arrow keys, and the line at the caret is one
        // line of the text.
        browser->setFocus();
        QTextCursor top = browser->textCursor();
        top.setPosition(0);
        browser->setTextCursor(top);
        QTest::keyClick(browser, Qt::Key_Down);
        const int caret = reading->cursorPosition();
        QVERIFY(caret > 0);
        int start = -1;
        int end = -1;
        const QString line = reading->textAtOffset(caret, QAccessible::LineBoundary, &start, &end);
        QVERIFY(!line.isEmpty());
        QVERIFY(start <= caret && caret <= end);
        QCOMPARE(line, text.mid(start, end - start));
        QVERIFY(!line.contains(QLatin1Char('\n')));

        // H: the next heading.
        QTest::keyClick(browser, Qt::Key_H);
        QVERIFY(browser->textCursor().block().blockFormat().headingLevel() > 0);
        window->close();
        QTRY_VERIFY(window.isNull());
    }

    // In the About box no panel is named after a label inside it: a screen
    // reader would leave that label out.
    void aboutBoxReadsItsLabels() {
        TAboutBox box(nullptr);
        for (QWidget* panel :
             {static_cast<QWidget*>(box.Panel1), static_cast<QWidget*>(box.Bevel1)}) {
            QVERIFY(!panel->accessibleName().isEmpty());
            for (QLabel* label : panel->findChildren<QLabel*>()) {
                QVERIFY2(panel->accessibleName() != label->accessibleName(),
                         qPrintable(label->objectName()));
                QVERIFY2(panel->accessibleName() != label->text(), qPrintable(label->objectName()));
            }
        }
    }
};

QTEST_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
