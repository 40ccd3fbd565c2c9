// The windows and commands around the converter: the reference tables window,
// the help window, the calculator launcher and the About box.

#include "modal_driver.h"
#include "ui/about_box.h"
#include "ui/calculator.h"
#include "ui/const_table_form.h"
#include "ui/help.h"
#include "ui_fixture.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <optional>

using namespace telvaro;
using telvaro::uitest::EnvironmentVariable;
using telvaro::uitest::ModalDriver;
using telvaro::uitest::UiFixture;

namespace {

// A cell of the reference grid, counted as the table counts its rows: row 0 is
// the heading.
QString cellText(const TFrmConst& window, int column, int row) {
    // The heading lives in the header and not among the table's items, so counted row 1 is item
    // row 0 and counted row 34 is item row 33. A cell without an item reads as an empty string,
    // which compares equal to an expected blank name.
    if (row == 0) {
        const QTableWidgetItem* item = window.ConstGrid->horizontalHeaderItem(column);
        return item != nullptr ? item->text() : QString();
    }
    const QTableWidgetItem* item = window.ConstGrid->item(row - 1, column);
    return item != nullptr ? item->text() : QString();
}

// Matches the numbering of cellText(): valid rows run from 0 to tableRows() - 1, so 34 constants
// give 35.
int tableRows(const TFrmConst& window) {
    return window.ConstGrid->rowCount() + 1; // the heading row included
}

// The grid's headings carry leading spaces, so the expected text needs an exact count, such as 16
// before the first heading of the constants.
QString blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

// One expected grid row in UTF-8, converted when it is compared. An empty Column0 stands for a
// further value of the constant named above it, as in the five rows after the gas constant.
struct Row {
    const char* Column0;
    const char* Column1;
};

// The constants as the reference sheet gives them, with the units and names
// that were plainly wrong corrected (values as they were); the Greek letters and the
// superscripts are written by code point so that a look-alike character in the
// program's table shows up as a difference.
const Row ExpectedConstants[] = {
    {"Avogadro Number", "6.024E+23 \uAC1C/mole"},
    {"Bohr magneton", "9.2732E-24 J/T"},
    {"Bohr radus", "5.29167E-11 m"},
    {"Boltzmann const(k)", "1.380E-23 J/K"},
    {"Electron charge/mass", "1.758796E+11 C/kg"},
    {"Electron radius", "2.81777E-15 m"},
    {"Electron rest mass", "9.1091E-31 kg"},
    {"Elementary charge", "1.6021E-19 C"},
    {"Euler constant(\u03B3)", "0.577215665"},
    {"Faraday constant", "9.6487E+4 C/mole"},
    {"Fine-structure const", "7.2972E-3"},
    {"Gas constant(R)", "8.315 J/mole.K"},
    {"", "8.315 kJ/kmole.K"},
    {"", "8.205E-2 m\u00B3.atm/kmole.K"},
    {"", "8.314E-2 m\u00B3.bar/kmole.K"},
    {"", "1540 ft.lbf/lbmole.R"},
    {"", "1.986 Btu/lbmole.R"},
    {"Gravitational acc(g)", "9.80665 m/s\u00B2"},
    {"", "32.174 ft/s\u00B2"},
    {"Gravitational const", "6.673E-11 N.m\u00B2/kg\u00B2"},
    {"", "3.439E-8 ft\u2074/lbf.s\u2074"},
    {"Natural log base(e)", "2.718281828"},
    {"Newtron rest mass", "1.67482E-27 kg"},
    {"nuclear magneton", "5.0505E-27 J/T"},
    {"Pi(\u03C0)", "3.141592654"},
    {"Planck constant(h)", "6.625E-34 J.sec"},
    {"Proton rest mass", "1.67252E-27 kg"},
    {"Rydberg constant", "1.097373E+7 /m"},
    {"\uAD11\uC18D(\uC9C4\uACF5\uC0C1\uD0DC)", "2.997925E+8 m/s"},
    {"Stefan-Bolzmann(\u03C3)", "5.6697E-8 W/(m\u00B2.K\u2074)"},
    {"", "0.1714E-8 Btu/hr-ft\u00B2-R\u2074"},
    {"", "1.38E-12 cal/sec-cm\u00B2-K\u2074"},
    {"Wien displ. const", "2.8978E-3 m.K"},
    {"Zeeman splitting", "46.6858 /m.T"},
};

// Entry i is expected in grid row i + 1, so the order matters. The 17 entries go with the 18 rows
// that verifyShowsTable() demands: a new prefix changes the array, that row count and the loop
// bound together.
const Row ExpectedPrefixes[] = {
    {"1 a(atto)", "1.0E-18"},  {"1 f(femto)", "1.0E-15"},      {"1 p(pico)", "1.0E-12"},
    {"1 n(nano)", "1.0E-09"},  {"1 \u03BC(micro)", "1.0E-06"}, {"1 m(mili)", "1.0E-03"},
    {"1 c(centi)", "1.0E-02"}, {"1 d(deci)", "1.0E-01"},       {"1 (\uAE30\uC900\uAC12)", "1.0E0"},
    {"1 da(deca)", "1.0E+01"}, {"1 h(hecto)", "1.0E+02"},      {"1 k(kilo)", "1.0E+03"},
    {"1 M(mega)", "1.0E+06"},  {"1 G(giga)", "1.0E+09"},       {"1 T(tera)", "1.0E+12"},
    {"1 P(peta)", "1.0E+15"},  {"1 E(exa)", "1.0E+18"},
};

// Checks that the window shows exactly the named table, every cell rewritten.
void verifyShowsTable(const TFrmConst& window, bool constants) {
    // The label names the table on show and the button names the other one, so the two captions
    // trade places when the table changes.
    const QString constTitle = QStringLiteral("상수 테이블");
    const QString prefixTitle = QStringLiteral("접두어 크기");
    QCOMPARE(window.TableName->text(), constants ? constTitle : prefixTitle);
    QCOMPARE(window.BtnTableChange->text(), constants ? prefixTitle : constTitle);
    QCOMPARE(window.windowTitle(), QStringLiteral(" 테이블"));
    if (constants) {
        // 34 constants and the heading. A failing QCOMPARE returns from this function at once, so
        // a wrong row count is reported before any cell is read.
        QCOMPARE(tableRows(window), 35);
        QCOMPARE(cellText(window, 0, 0), blanks(16) + QStringLiteral("상수 명칭"));
        QCOMPARE(cellText(window, 1, 0), blanks(20) + QStringLiteral("상수값"));
        // row - 1 runs from 0 to 33, which covers ExpectedConstants exactly.
        for (int row = 1; row < 35; ++row) {
            QCOMPARE(cellText(window, 0, row),
                     QString::fromUtf8(ExpectedConstants[row - 1].Column0));
            QCOMPARE(cellText(window, 1, row),
                     QString::fromUtf8(ExpectedConstants[row - 1].Column1));
        }
    } else {
        QCOMPARE(tableRows(window), 18);
        QCOMPARE(cellText(window, 0, 0), blanks(14) + QStringLiteral("접두어 명칭"));
        QCOMPARE(cellText(window, 1, 0), blanks(17) + QStringLiteral("접두어 값"));
        for (int row = 1; row < 18; ++row) {
            QCOMPARE(cellText(window, 0, row),
                     QString::fromUtf8(ExpectedPrefixes[row - 1].Column0));
            QCOMPARE(cellText(window, 1, row),
                     QString::fromUtf8(ExpectedPrefixes[row - 1].Column1));
        }
    }
}

// Call this only once the window is shown, because the frame around it is not known before. The
// centre is taken of the frame, title bar included, within the part of the screen left free by
// panels and docks.
void verifyCentredOnScreen(const QWidget& window) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint offset = window.frameGeometry().center() - screen.center();
    // One pixel of slack absorbs rounding. On a screen 800 wide, a window 381 wide would belong at
    // 209.5; placed at 209 or 210 its centre is 399 or 400, against a screen centre of 399.
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
}

// Every named control carries an accessible name.
void verifyAccessibleNames(const QWidget& window, const QStringList& controls) {
    for (const QString& name : controls) {
        // findChild() goes by object name and searches all levels below the window, so controls
        // nested in a panel are found too. The null check must come before the accessible name is
        // read.
        const auto* control = window.findChild<QWidget*>(name);
        QVERIFY2(control != nullptr, qPrintable(name));
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(name));
    }
}

// How a test closes a window.
enum class Closing { OkButton, EnterKey, CloseBox, EscapeKey };

// okButton serves only the click and focused only the two keys. The keys are sent straight to the
// given widget, whichever one has the focus, so the caller picks the widget whose key handling is
// under test.
void closeBy(QDialog& window, QAbstractButton* okButton, QWidget* focused, Closing closing) {
    switch (closing) {
    case Closing::OkButton:
        QTest::mouseClick(okButton, Qt::LeftButton);
        break;
    case Closing::EnterKey:
        QTest::keyClick(focused, Qt::Key_Return);
        break;
    case Closing::CloseBox:
        // QDialog answers a close event with reject(), which is why the tests expect Rejected for
        // this way out and Accepted for the button.
        window.close();
        break;
    case Closing::EscapeKey:
        QTest::keyClick(focused, Qt::Key_Escape);
        break;
    }
}

// Records the modal windows that come up while a command runs, each closed
// once recorded (a message box by its OK button).
class ModalRecorder {
public:
    // A copy of what was on screen, since the window itself is closed after the recording. For a
    // modal window that is not a message box, Text and the fields after it, apart from Centred,
    // keep the defaults given here.
    struct Seen {
        QString ClassName;
        QString Title;
        QString Text;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        QList<QMessageBox::StandardButton> Buttons;
        Qt::TextFormat Format = Qt::AutoText;
        bool Centred = false;
        int LabelHeight = 0;
        int LineSpacing = 0;
    };
    // Filled in the order in which the windows come up. It stands before driver_ because members
    // are destroyed in reverse order, so the list outlives the driver whose callback appends to
    // it.
    QList<Seen> seen;

private:
    // Runs as the driver's callback while the window is still up, which is the only time its
    // position and label height can be measured.
    void record(QWidget* modal) {
        Seen record;
        record.ClassName = QString::fromLatin1(modal->metaObject()->className());
        record.Title = modal->windowTitle();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint offset = modal->frameGeometry().center() - screen.center();
        // The same tolerance as in verifyCentredOnScreen(), but stored instead of checked, so that
        // the test decides whether it matters.
        record.Centred = qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            record.Text = box->text();
            record.Icon = box->icon();
            record.Format = box->textFormat();
            for (QAbstractButton* button : box->buttons()) {
                record.Buttons << box->standardButton(button);
            }
            // The label is reached by the object name Qt gives it inside QMessageBox. If it is not
            // found, both heights stay 0.
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                record.LabelHeight = label->height();
                record.LineSpacing = label->fontMetrics().lineSpacing();
            }
        }
        seen << record;
    }
    // The callback holds this, so a recorder has to stay where it was built. Build it before the
    // command under test: a modal box would otherwise hold the command up with nothing to close
    // it. Taking QWidget rather than QMessageBox lets it record modal windows of other kinds as
    // well.
    ModalDriver<QWidget> driver_{[this](QWidget* modal) { record(modal); }};
};

// A stand-in calculator: notes its start, then waits (up to about five seconds)
// until it is released, and notes its end.
void writeFakeCalculator(const QString& directory, const QString& name, bool executable) {
    // The log and the release file lie beside the script, so all fake calculators in one directory
    // share them: one release file lets every waiting instance end.
    const QString log = QDir(directory).filePath(QStringLiteral("log"));
    const QString release = QDir(directory).filePath(QStringLiteral("release"));
    QFile script(QDir(directory).filePath(name));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The tests replace PATH, so sleep is called by its full path, while echo and the bracket test
    // are built into the shell. "$#" logs the number of arguments: a start without any writes
    // "start xcalc 0". The limit of 100 rounds of 0.05 seconds lets the script end by itself even
    // when a failed test never creates the release file.
    script.write(QStringLiteral("#!/bin/sh\n"
                                "echo \"start %1 $#\" >> '%2'\n"
                                "i=0\n"
                                "while [ ! -e '%3' ] && [ $i -lt 100 ]; do /bin/sleep 0.05; "
                                "i=$((i+1)); done\n"
                                "echo \"end %1\" >> '%2'\n")
                     .arg(name, log, release)
                     .toUtf8());
    // Closing writes out the buffered text, so the script is complete before a test can start it.
    script.close();
    // setPermissions() replaces the whole set, so reading is granted here too; the shell needs it
    // to read the script. Without ExeOwner the file exists but cannot be run, which is a case of
    // its own in calculatorLookup().
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) {
        permissions |= QFile::ExeOwner;
    }
    QVERIFY(script.setPermissions(permissions));
}

QStringList logLines(const QString& directory) {
    QFile log(QDir(directory).filePath(QStringLiteral("log")));
    // No log means that no calculator has started yet. Returning an empty list instead of failing
    // lets the tests poll this function until lines appear.
    if (!log.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The position of the named anchor in the browser's document, in pixels from
// its top; -1 when the document has no such anchor.
qreal anchorTop(const QTextBrowser& browser, const QString& name) {
    // Walks every text fragment, because anchor names belong to the character format and not to
    // the block. The result is the top of the block that holds the anchor, in the same units as
    // the browser's vertical scroll bar, so the two can be compared directly.
    const QTextDocument* document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(name)) {
                return document->documentLayout()->blockBoundingRect(block).top();
            }
        }
    }
    return -1;
}

// Names come in document order and may repeat; a fragment without an anchor adds nothing.
QStringList anchorNames(const QTextDocument& document) {
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            names << it.fragment().charFormat().anchorNames();
        }
    }
    return names;
}

QStringList internalLinks(const QTextDocument& document) {
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            // Only links within the document count. The "#" is cut off so that the rest compares
            // directly with anchorNames(): "#HLPCONTENT" becomes "HLPCONTENT". A link whose text
            // changes format midway is listed once for each fragment.
            if (href.startsWith(QLatin1Char('#'))) {
                links << href.mid(1);
            }
        }
    }
    return links;
}

// A help file whose topic HLPCONTENT stands far below its start.
void writeLongHelpFile(const QString& path) {
    QString html = QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" "
                                  "content=\"text/html; charset=utf-8\">"
                                  "<title>시험 도움말</title></head><body>");
    // These paragraphs push the topic below the first screenful, so a window that did not jump
    // would still show the start.
    for (int i = 0; i < 80; ++i) {
        html += QStringLiteral("<p>앞 %1</p>").arg(i);
    }
    html += QStringLiteral("<h2><a name=\"HLPCONTENT\">목차</a></h2>");
    // As many paragraphs follow, because the scroll bar stops at the document's end: without text
    // below it, the topic could not reach the top of the view. The last one, number 79, also
    // serves as proof that the whole file was read.
    for (int i = 0; i < 80; ++i) {
        html += QStringLiteral("<p>뒤 %1</p>").arg(i);
    }
    html += QStringLiteral("</body></html>");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(html.toUtf8());
}

} // namespace

// Lets a test table carry Closing values through addColumn() and QFETCH. The macro must stand at
// global scope, outside the unnamed namespace, whose names are still visible here.
Q_DECLARE_METATYPE(Closing)

class TestReferenceWindows : public UiFixture {
    Q_OBJECT

private slots:

    // --- reference tables window ---

    void tablesWindowOpensOnTheCommandsTable_data() {
        QTest::addColumn<bool>("constants");
        QTest::newRow("상수 테이블") << true;
        QTest::newRow("접두어 크기") << false;
    }
    void tablesWindowOpensOnTheCommandsTable() {
        QFETCH(bool, constants);
        // ShowConstTable is shared by the whole program and decides which table a new window
        // shows, so it must be set before the constructor runs.
        ShowConstTable = constants;
        TFrmConst window(nullptr);
        verifyShowsTable(window, constants);
    }

    void tablesWindowLayout() {
        ShowConstTable = true;
        TFrmConst window(nullptr);
        QCOMPARE(window.size(), QSize(444, 348));
        // Equal limits mean that the user cannot resize the window, which the fixed positions
        // below depend on.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(window.Panel1->geometry(), QRect(0, 0, 444, 41));
        QCOMPARE(window.TableName->pos(), QPoint(8, 8));
        QVERIFY(window.TableName->font().bold() && window.TableName->font().italic());
        QCOMPARE(window.TableName->font().pixelSize(), 21);
        QCOMPARE(window.BtnTableChange->geometry(), QRect(232, 8, 99, 25));
        QCOMPARE(window.BitBtn1->geometry(), QRect(336, 8, 97, 25));
        QCOMPARE(window.BitBtn1->text(), QStringLiteral("복귀"));
        QVERIFY(window.BitBtn1->isDefault());
        QVERIFY(!window.BtnTableChange->icon().isNull());
        QVERIFY(!window.BitBtn1->icon().isNull());
        // The grid starts where the panel ends and fills the rest: 41 + 307 = 348, the height of
        // the window.
        QCOMPARE(window.ConstGrid->geometry(), QRect(0, 41, 444, 307));
        QCOMPARE(window.ConstGrid->columnCount(), 2);
        // Two columns of 210 take 420 of the 444 pixels, which leaves 24 for the frame and the
        // vertical scroll bar. Wider columns would be cut off, as the horizontal scroll bar is
        // turned off.
        QCOMPARE(window.ConstGrid->columnWidth(0), 210);
        QCOMPARE(window.ConstGrid->columnWidth(1), 210);
        QCOMPARE(window.ConstGrid->rowHeight(0), 18);
        QVERIFY(!window.ConstGrid->verticalHeader()->isVisible());
        QCOMPARE(window.ConstGrid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(window.ConstGrid->editTriggers(), QAbstractItemView::NoEditTriggers);
        // The edit triggers stop keys and clicks from opening an editor; the missing flag makes
        // the item itself read-only as well.
        QVERIFY(!(window.ConstGrid->item(0, 0)->flags() & Qt::ItemIsEditable));
        verifyAccessibleNames(window, {QStringLiteral("Panel1"), QStringLiteral("TableName"),
                                       QStringLiteral("BtnTableChange"), QStringLiteral("BitBtn1"),
                                       QStringLiteral("ConstGrid")});

        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The grid has the focus from the start, so the arrow keys scroll the table without a
        // click first.
        QCOMPARE(QApplication::focusWidget(), window.ConstGrid);
        verifyCentredOnScreen(window);
        // Several rows hide below the grid's lower edge and scroll; the heading stays.
        QVERIFY(window.ConstGrid->verticalScrollBar()->maximum() > 0);
        window.ConstGrid->scrollToBottom();
        // The heading belongs to the header view and not to the rows, so scrolling to the end
        // leaves it directly inside the grid's frame.
        QVERIFY(window.ConstGrid->horizontalHeader()->isVisible());
        QCOMPARE(window.ConstGrid->horizontalHeader()->geometry().top(),
                 window.ConstGrid->frameWidth());
    }

    // The mended figures, held against other rows of the window's own tables:
    // F = N_A × e, and no two prefixes share a symbol (deca is "da", deci "d").
    void mendedFiguresAgreeWithTheirDefinitions() {
        ShowConstTable = true;
        TFrmConst constants(nullptr);
        // Looks a constant up by its exact name and reads the text before the first blank, so
        // "6.024E+23 개/mole" gives 6.024E+23. An unknown name gives 0, which fails the comparison
        // below whichever factor is missing.
        const auto leadingNumber = [&](const char* name) {
            for (int row = 1; row < tableRows(constants); ++row) {
                if (cellText(constants, 0, row) == QLatin1String(name)) {
                    return cellText(constants, 1, row).section(QLatin1Char(' '), 0, 0).toDouble();
                }
            }
            return 0.0;
        };
        const double faraday = leadingNumber("Faraday constant");
        const double derived =
            leadingNumber("Avogadro Number") * leadingNumber("Elementary charge");
        // 6.024E+23 times 1.6021E-19 is about 96510, against 96487 in the table: a relative
        // difference of about 0.00024, well inside the limit of 0.002. A wrong digit early in a
        // figure or a wrong exponent falls outside it.
        QVERIFY2(qAbs(faraday - derived) / derived < 2e-3,
                 qPrintable(QStringLiteral("%1 against %2").arg(faraday).arg(derived)));

        ShowConstTable = false;
        TFrmConst prefixes(nullptr);
        QSet<QString> symbols;
        for (int row = 1; row < tableRows(prefixes); ++row) {
            const QString name = cellText(prefixes, 0, row).mid(2); // after "1 "
            // "da(deca)" gives "da" and "d(deci)" gives "d". The comparison is case-sensitive, so
            // "m" and "M", or "p" and "P", count as different symbols.
            const QString symbol = name.section(QLatin1Char('('), 0, 0);
            if (symbol.isEmpty()) {
                continue; // the reference row
            }
            QVERIFY2(!symbols.contains(symbol), qPrintable(name));
            symbols.insert(symbol);
        }
        // Without this, a table that had lost the row for deca would still pass the check for
        // duplicates.
        QVERIFY(symbols.contains(QStringLiteral("da")));
    }

    void switchingTwiceReturnsToTheFirstTable_data() {
        QTest::addColumn<bool>("constants");
        QTest::newRow("from the constants") << true;
        QTest::newRow("from the prefixes") << false;
    }
    void switchingTwiceReturnsToTheFirstTable() {
        QFETCH(bool, constants);
        ShowConstTable = constants;
        TFrmConst window(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // The focus is moved to the button first, so that finding it on the grid afterwards shows
        // that the switch itself put it there.
        window.BtnTableChange->setFocus();
        QTest::mouseClick(window.BtnTableChange, Qt::LeftButton);
        QCOMPARE(ShowConstTable, !constants);
        verifyShowsTable(window, !constants);
        QCOMPARE(QApplication::focusWidget(), window.ConstGrid);

        window.BtnTableChange->setFocus();
        // The way back calls the handler directly, so both the button's connection and the handler
        // alone are covered. ShowConstTable must follow the window each time.
        window.BtnTableChangeClick();
        QCOMPARE(ShowConstTable, constants);
        verifyShowsTable(window, constants);
        QCOMPARE(QApplication::focusWidget(), window.ConstGrid);
    }

    // Every opening names its table, whatever the last window showed at its close.
    void reopeningShowsTheCommandsTable_data() {
        QTest::addColumn<bool>("constants");
        QTest::newRow("prefixes closed, constants opened") << true;
        QTest::newRow("constants closed, prefixes opened") << false;
    }
    void reopeningShowsTheCommandsTable() {
        QFETCH(bool, constants);
        {
            // With constants true, the first window opens on the prefixes, switches to the
            // constants and back, and closes showing the prefixes. The shared variable has then
            // been changed by the window as well as by the test.
            ShowConstTable = !constants;
            TFrmConst first(nullptr);
            first.show();
            first.BtnTableChangeClick();
            first.BtnTableChangeClick();
            verifyShowsTable(first, !constants);
            first.BitBtn1Click();
        }
        // Stands for the menu command, which names its table before the window is built. The
        // second window must follow this value and keep nothing from the first, which is already
        // destroyed.
        ShowConstTable = constants;
        TFrmConst second(nullptr);
        verifyShowsTable(second, constants);
    }

    // The result of -1 belongs to the case that must not close: it is the value the test itself
    // puts in, so it shows that neither accept() nor reject() ran.
    void tablesWindowCloses_data() {
        QTest::addColumn<Closing>("closing");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("result");
        QTest::newRow("복귀") << Closing::OkButton << true << int(QDialog::Accepted);
        QTest::newRow("Enter in the grid") << Closing::EnterKey << true << int(QDialog::Accepted);
        QTest::newRow("close box") << Closing::CloseBox << true << int(QDialog::Rejected);
        QTest::newRow("Escape does not close") << Closing::EscapeKey << false << -1;
    }
    void tablesWindowCloses() {
        QFETCH(Closing, closing);
        QFETCH(bool, closes);
        QFETCH(int, result);
        ShowConstTable = true;
        TFrmConst window(nullptr);
        // open() returns at once, unlike exec(), so the test can go on to act on the window.
        window.open();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Must come after open(), which resets the result itself. -1 is neither Accepted (1) nor
        // Rejected (0), so a result left alone can be told from a real one.
        window.setResult(-1);
        closeBy(window, window.BitBtn1, window.ConstGrid, closing);
        QCOMPARE(window.isVisible(), !closes);
        QCOMPARE(window.result(), result);
    }

    // --- calculator ---

    void calculatorLookup_data() {
        // candidates is the list handed to startCalculator(), executables and plainFiles are the
        // files put into the directory, and started is the name expected to run. An empty started
        // means that nothing may run.
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QStringList>("executables");
        QTest::addColumn<QStringList>("plainFiles");
        QTest::addColumn<bool>("relativePath");
        QTest::addColumn<QString>("started");
        const QStringList ab = {QStringLiteral("calc-a"), QStringLiteral("calc-b")};
        QTest::newRow("the first of the list wins")
            << ab << ab << QStringList() << false << QStringLiteral("calc-a");
        QTest::newRow("missing programs are passed over")
            << QStringList{QStringLiteral("calc-x"), QStringLiteral("calc-b")} << ab
            << QStringList() << false << QStringLiteral("calc-b");
        QTest::newRow("a file that cannot run is passed over")
            << ab << QStringList{QStringLiteral("calc-b")} << QStringList{QStringLiteral("calc-a")}
            << false << QStringLiteral("calc-b");
        QTest::newRow("no candidate on the PATH")
            << QStringList{QStringLiteral("calc-x")} << ab << QStringList() << false << QString();
        QTest::newRow("relative PATH entries are not searched")
            << ab << ab << QStringList() << true << QString();
    }
    void calculatorLookup() {
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, executables);
        QFETCH(QStringList, plainFiles);
        QFETCH(bool, relativePath);
        QFETCH(QString, started);
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        for (const QString& name : executables) {
            writeFakeCalculator(bin.path(), name, true);
        }
        for (const QString& name : plainFiles) {
            writeFakeCalculator(bin.path(), name, false);
        }
        // The working directory belongs to the whole process. It is put back before the first
        // check on the outcome, because a failing check leaves the function and would carry the
        // change into the following tests.
        const QString savedCurrent = QDir::currentPath();
        if (relativePath) {
            QDir::setCurrent(bin.path());
        }
        const QString program = [&] {
            // The variable object lives only inside this lambda, so the changed PATH covers the
            // lookup and not the checks. In the relative case the working directory holds the fake
            // programs, so "." and the empty entry would both lead to them if they were searched.
            EnvironmentVariable path("PATH", relativePath ? QByteArray(".::bin")
                                                          : bin.path().toLocal8Bit());
            return startCalculator(candidates);
        }();
        QDir::setCurrent(savedCurrent);

        if (started.isEmpty()) {
            QVERIFY(program.isEmpty());
            // A wrongly started program needs a moment to write its log; checking at once could
            // miss it.
            QTest::qWait(200);
            QVERIFY(logLines(bin.path()).isEmpty());
            return;
        }
        // The return value is the full path of the program, not the bare name from the list.
        QCOMPARE(program, QDir(bin.path()).filePath(started));
        // The start is polled for because the program runs on its own. The 0 says that it was
        // given no arguments.
        QTRY_COMPARE(logLines(bin.path()), QStringList{QStringLiteral("start %1 0").arg(started)});
        QFile(QDir(bin.path()).filePath(QStringLiteral("release"))).open(QIODevice::WriteOnly);
        // Waits for the "end" line, so the program has finished before its directory is removed.
        QTRY_COMPARE(logLines(bin.path()).size(), 2);
    }

    // Each use starts another instance and returns while it runs; no message.
    void calculatorStartsWithoutWaiting() {
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        writeFakeCalculator(bin.path(), QStringLiteral("xcalc"), true);
        ModalRecorder watcher;
        {
            EnvironmentVariable path("PATH", bin.path().toLocal8Bit());
            runCalculator(nullptr);
            runCalculator(nullptr);
        }
        // Both still wait for their release: neither run was waited for.
        QTRY_COMPARE(logLines(bin.path()).size(), 2);
        // An "end" line here would mean that a run was waited for until the script gave up by
        // itself. Two "start" lines alone show that both instances are alive together.
        for (const QString& line : logLines(bin.path())) {
            QCOMPARE(line, QStringLiteral("start xcalc 0"));
        }
        QFile(QDir(bin.path()).filePath(QStringLiteral("release"))).open(QIODevice::WriteOnly);
        // Two starts and two ends: both instances are gone before the directory is deleted.
        QTRY_COMPARE(logLines(bin.path()).size(), 4);
        QVERIFY(watcher.seen.isEmpty());
    }

    void calculatorMissingShowsTheWarning() {
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        QWidget owner;
        owner.setWindowTitle(QStringLiteral("owner"));
        owner.show();
        // Counted before the command, so that a message box left behind as a child of the owner
        // would show up in the comparison at the end.
        const int ownerChildren = int(owner.children().size());
        ModalRecorder watcher;
        {
            // The directory is valid but empty, so whatever names the launcher looks for, none can
            // be found.
            EnvironmentVariable path("PATH", bin.path().toLocal8Bit());
            runCalculator(&owner);
        }
        // Checked without polling: the command returns only after the warning has been closed, so
        // the record is already there.
        QCOMPARE(watcher.seen.size(), 1);
        const ModalRecorder::Seen& box = watcher.seen.first();
        QCOMPARE(box.Title, QStringLiteral("Warning"));
        QCOMPARE(box.Text, QStringLiteral("메모리가 부족하거나\n\n계산기파일이 없습니다.."));
        // Plain text keeps the two line breaks in the message; as rich text they would collapse
        // into a blank.
        QCOMPARE(box.Format, Qt::PlainText);
        QCOMPARE(box.Icon, QMessageBox::Warning);
        QCOMPARE(box.Buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QVERIFY(box.Centred);
        // Two lines of text with an empty line between them.
        QVERIFY2(box.LabelHeight >= 3 * box.LineSpacing - 2,
                 qPrintable(QString::number(box.LabelHeight)));
        // The box is gone and the owner is as it was.
        QCOMPARE(int(owner.children().size()), ownerChildren);
        QCOMPARE(owner.windowTitle(), QStringLiteral("owner"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // --- help ---

    void helpOpensAtTheContentsTopic() {
        const QString path = dir->filePath(QStringLiteral("telvaro.hlp"));
        writeLongHelpFile(path);
        setApplicationHelpFile(path);
        ModalRecorder watcher;

        // The file is written and set before the first request, since the request is what loads
        // it.
        showHelpTopic(nullptr, QStringLiteral("HLPCONTENT"));
        THelpWindow* window = helpWindow();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QCOMPARE(window->HelpBrowser->source().toLocalFile(), QFileInfo(path).absoluteFilePath());
        const qreal top = anchorTop(*window->HelpBrowser, QStringLiteral("HLPCONTENT"));
        // Makes the scroll checks meaningful: with the topic near the start, an unscrolled view
        // would pass them too.
        QVERIFY(top > 100);
        QScrollBar* scroll = window->HelpBrowser->verticalScrollBar();
        // Polled, because the jump may finish only after the window has been laid out.
        QTRY_VERIFY(qAbs(scroll->value() - top) <= 2);

        // A second request reuses the window and jumps to the topic again.
        scroll->setValue(0);
        // The view was put back to the start just above, so only a new jump can bring it down
        // again. The same pointer shows that no second window was made.
        showHelpTopic(nullptr, QStringLiteral("HLPCONTENT"));
        QCOMPARE(helpWindow(), window);
        QTRY_VERIFY(qAbs(scroll->value() - top) <= 2);
        QVERIFY(watcher.seen.isEmpty());
    }

    // Empty contents mean that no file is written, so the path stays missing, names a directory or
    // is itself empty. The binary row gives its length of 8 explicitly, because its bytes include
    // zeros and a plain C string would end at the first one.
    void helpFileUnreadable_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("missing") << QStringLiteral("telvaro.hlp") << QByteArray();
        QTest::newRow("a directory") << QStringLiteral("dir.hlp") << QByteArray();
        QTest::newRow("an old binary help file")
            << QStringLiteral("telvaro.hlp") << QByteArray("\x3F\x5F\x03\x00\x10\x00\x00\x00", 8);
        QTest::newRow("no file set") << QString() << QByteArray();
    }
    void helpFileUnreadable() {
        QFETCH(QString, file);
        QFETCH(QByteArray, contents);
        const QString path = file.isEmpty() ? QString() : dir->filePath(file);
        if (file == QStringLiteral("dir.hlp")) {
            QVERIFY(QDir(dir->path()).mkdir(file));
        } else if (!contents.isEmpty()) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(contents);
        }
        setApplicationHelpFile(path);
        ModalRecorder watcher;

        showHelpTopic(nullptr, QStringLiteral("HLPCONTENT"));
        THelpWindow* window = helpWindow();
        // The window has to open even so: the failure is reported as a page inside it, not as a
        // message box.
        QVERIFY(window != nullptr && window->isVisible());
        const QString page = window->HelpBrowser->toPlainText();
        QVERIFY2(page.contains(QStringLiteral("도움말 파일을 열 수 없습니다")), qPrintable(page));
        // With no file set there is no path for the page to name.
        if (!path.isEmpty()) {
            QVERIFY(page.contains(path));
        }
        QTest::qWait(100);
        QVERIFY(watcher.seen.isEmpty());
        // The recorder sees modal windows only, so this loop also looks for a message box that is
        // shown without being modal.
        const auto topLevels = QApplication::topLevelWidgets();
        for (QWidget* widget : topLevels) {
            QVERIFY(!(qobject_cast<QMessageBox*>(widget) && widget->isVisible()));
        }
    }

    // The help window shows a help file that has turned up since the last request.
    void helpFileMendedMeanwhile() {
        const QString path = dir->filePath(QStringLiteral("telvaro.hlp"));
        setApplicationHelpFile(path);
        // The first request fails on purpose, which leaves the window open with the error page for
        // this very path.
        showHelpTopic(nullptr, QStringLiteral("HLPCONTENT"));
        THelpWindow* window = helpWindow();
        QVERIFY(window->HelpBrowser->toPlainText().contains(QStringLiteral("열 수 없습니다")));

        writeLongHelpFile(path);
        // Path and topic are the same as before, so the window must read the file again and not
        // treat the request as already answered.
        showHelpTopic(nullptr, QStringLiteral("HLPCONTENT"));
        QCOMPARE(helpWindow(), window);
        QVERIFY(window->HelpBrowser->toPlainText().contains(QStringLiteral("뒤 79")));
        // A position above 0 also rules out -1, the value for a missing anchor.
        QVERIFY(anchorTop(*window->HelpBrowser, QStringLiteral("HLPCONTENT")) > 0);
    }

    // The help file built beside the programs: it has its contents topic, and
    // every link inside it leads to a topic of the file.
    void shippedHelpFile() {
        // The help file is expected next to the test program itself, so the two have to be built
        // into the same directory.
        const QString path =
            QCoreApplication::applicationDirPath() + QStringLiteral("/telvaro.hlp");
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        setApplicationHelpFile(path);
        showHelpTopic(nullptr, QStringLiteral("HLPCONTENT"));
        THelpWindow* window = helpWindow();
        const QTextDocument& document = *window->HelpBrowser->document();
        const QStringList anchors = anchorNames(document);
        QVERIFY(anchors.contains(QStringLiteral("HLPCONTENT")));
        const QStringList links = internalLinks(document);
        // Keeps the loop below from passing on a file without links, which would satisfy it
        // trivially.
        QVERIFY(links.size() >= 10);
        for (const QString& link : links) {
            QVERIFY2(anchors.contains(link), qPrintable(link));
        }
        QCOMPARE(window->windowTitle(), QStringLiteral("Telvaro 도움말"));
        const QString text = document.toPlainText();
        // Texts the help must quote as the program shows them. The two table names and the
        // calculator message are also checked in the tests above, so a new wording there has to
        // reach the help file as well.
        for (const char* topic :
             {"선택 도량형", "환경 설정...", "12개", "7자리", "5자리", "상수 테이블", "접두어 크기",
              "계산기파일이 없습니다..", "is not a valid floating point value"}) {
            QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
        }
    }

    // --- About box ---

    void aboutBoxLayout() {
        TAboutBox box(nullptr);
        QCOMPARE(box.windowTitle(), QStringLiteral("단위 환산 프로그램 Telvaro 정보"));
        QCOMPARE(box.size(), QSize(381, 253));
        // The size is fixed, so the positions below hold for as long as the box is open.
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QVERIFY(box.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(box.Panel1->geometry(), QRect(8, 4, 369, 133));
        QCOMPARE(box.ProgramIcon->geometry(), QRect(16, 16, 33, 33));
        QVERIFY(!box.ProgramIcon->pixmap().isNull());
        QCOMPARE(box.ProductName->text(), QStringLiteral("Telvaro Version 1.20 beta II"));
        QCOMPARE(box.ProductName->pos(), QPoint(64, 5));
        QCOMPARE(box.ProductName->font().pixelSize(), 16);
        QVERIFY(box.ProductName->font().bold());
        QCOMPARE(box.Label1->text(), QStringLiteral("2000. 12. 2."));
        QCOMPARE(box.Label1->pos(), QPoint(64, 32));
        QCOMPARE(box.Bevel1->geometry(), QRect(8, 144, 281, 105));
        QCOMPARE(box.NoticeText->text().split(QLatin1Char('\n')).size(), 5);
        // A child's geometry is relative to its parent, so it is held against a rectangle of the
        // parent's size that starts at (0, 0), not against the parent's own geometry.
        QVERIFY(QRect(QPoint(0, 0), box.Bevel1->size()).contains(box.NoticeText->geometry()));
        // sizeHint() is the room the five lines need in the current font. If it were larger than
        // the label, the notice would be cut off.
        QVERIFY(box.NoticeText->sizeHint().width() <= box.NoticeText->width());
        QVERIFY(box.NoticeText->sizeHint().height() <= box.NoticeText->height());
        QCOMPARE(box.OKButton->geometry(), QRect(294, 145, 75, 25));
        QCOMPARE(box.OKButton->text(), QStringLiteral("확인"));
        QVERIFY(box.OKButton->isDefault());
        for (QLabel* label : {box.ProductName, box.Label1}) {
            QVERIFY(QRect(QPoint(0, 0), box.Panel1->size()).contains(label->geometry()));
        }
        verifyAccessibleNames(box, {QStringLiteral("Panel1"), QStringLiteral("ProgramIcon"),
                                    QStringLiteral("ProductName"), QStringLiteral("Label1"),
                                    QStringLiteral("Bevel1"), QStringLiteral("NoticeText"),
                                    QStringLiteral("OKButton")});
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        verifyCentredOnScreen(box);
    }

    void aboutBoxCloses_data() {
        QTest::addColumn<Closing>("closing");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("result");
        QTest::newRow("확인") << Closing::OkButton << true << int(QDialog::Accepted);
        QTest::newRow("Enter") << Closing::EnterKey << true << int(QDialog::Accepted);
        QTest::newRow("close box") << Closing::CloseBox << true << int(QDialog::Rejected);
        QTest::newRow("Escape does not close") << Closing::EscapeKey << false << -1;
    }
    void aboutBoxCloses() {
        QFETCH(Closing, closing);
        QFETCH(bool, closes);
        QFETCH(int, result);
        TAboutBox box(nullptr);
        box.open();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        // As in tablesWindowCloses(), this follows open() so that a result nobody touched stays
        // recognisable as -1.
        box.setResult(-1);
        // The button must have the focus from the start, since that is what lets a user close the
        // box with Enter at once.
        QCOMPARE(QApplication::focusWidget(), box.OKButton);
        closeBy(box, box.OKButton, box.OKButton, closing);
        QCOMPARE(box.isVisible(), !closes);
        QCOMPARE(box.result(), result);
    }

    // --- pictures ---

    void picturesLoad() {
        for (const char* name :
             {":/icons/telvaro.svg", ":/icons/calculator.svg", ":/icons/calculator-disabled.svg"}) {
            // An SVG is drawn by a Qt plugin and not by the core library, so a null pixmap can
            // mean a missing plugin as well as a missing resource.
            const QPixmap picture = QIcon(QString::fromLatin1(name)).pixmap(QSize(32, 32));
            QVERIFY2(!picture.isNull(), name);
            // The disabled state is drawn in greys only, the others in colour.
            QCOMPARE(picture.toImage().allGray(), QByteArray(name).contains("disabled"));
        }
    }
};

QTEST_MAIN(TestReferenceWindows)
#include "test_reference_windows.moc"
