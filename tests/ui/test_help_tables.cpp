// The help file's tables against the program itself: the key table holds every
// item of every menu with its keys and nothing else, the error table gives the
// messages as the program words them, and the glossary's "1 X = N Y" identities
// are what the program shows for them.
#include "catalogue/catalogue.h"
#include "engine/conversion.h"
#include "engine/number_text.h"
#include "errors/errors.h"
#include "help_file_text.h"
#include "ui/main_form.h"
#include "ui_fixture.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <string>

using namespace telvaro;
using telvaro::uitest::helpHtml;
using telvaro::uitest::helpText;
using telvaro::uitest::UiFixture;

namespace {

QString plainCell(QString html) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    html.remove(tag);
    html.replace(QLatin1String("&gt;"), QLatin1String(">"));
    html.replace(QLatin1String("&lt;"), QLatin1String("<"));
    html.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    html.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return html.simplified();
}

// The cells of each row of the first table after the named anchor, the heading
// row left out.
QList<QStringList> tableAfter(const QString& html, const QString& anchor) {
    QList<QStringList> rows;
    const qsizetype at = html.indexOf(QStringLiteral("name=\"%1\"").arg(anchor));
    const qsizetype start = html.indexOf(QLatin1String("<table"), at);
    const qsizetype end = html.indexOf(QLatin1String("</table>"), start);
    if (at < 0 || start < 0 || end < 0) {
        return rows;
    }
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& r : row.globalMatch(html.mid(start, end - start))) {
        QStringList cells;
        for (const QRegularExpressionMatch& c : cell.globalMatch(r.captured(1))) {
            cells << plainCell(c.captured(1));
        }
        if (!cells.isEmpty()) {
            rows << cells;
        }
    }
    return rows;
}

// A caption as the help writes it: "파일(&F)" as "파일(F)".
QString helpCaption(QString caption) {
    return caption.remove(QLatin1Char('&'));
}

// Keys as the help writes them: "Alt+Shift+Up" as "Alt+Shift+위".
QString helpKeys(const QKeySequence& keys) {
    QString text = keys.toString(QKeySequence::PortableText);
    static const QRegularExpression up(QStringLiteral("\\bUp$"));
    static const QRegularExpression down(QStringLiteral("\\bDown$"));
    text.replace(up, QStringLiteral("위"));
    text.replace(down, QStringLiteral("아래"));
    return text;
}

// The message of the error that stops reading or converting, or nothing.
std::optional<std::string> errorOf(int code, const char* value, std::size_t from, std::size_t to) {
    try {
        convertMeasure(*findMeasure(code), parseValue(value, '.'), from, to);
    } catch (const ConversionError& error) {
        return error.message();
    }
    return std::nullopt;
}

std::size_t rowOf(const TMeasureInfo& measure, const QString& label) {
    for (std::size_t row = 0; row < measure.rowCount(); ++row) {
        if (QString::fromUtf8(measure.Labels[row].data(),
                              static_cast<qsizetype>(measure.Labels[row].size())) == label) {
            return row;
        }
    }
    return measure.rowCount();
}

} // namespace

class TestHelpTables : public UiFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!helpHtml().isEmpty()); }

    // One row for each item of each menu of the menu bar, in the menus' order,
    // naming the menu, the item and every key that chooses it.
    void keyTableHoldsEveryMenuItemWithItsKeys() {
        TForm1 form(dir->path());
        const QList<QStringList> table = tableAfter(helpHtml(), QStringLiteral("keys"));
        QVERIFY(!table.isEmpty());

        qsizetype row = 0;
        QString menuInTable;
        for (QAction* menuAction : form.menuBar()->actions()) {
            QMenu* menu = menuAction->menu();
            QVERIFY(menu != nullptr);
            for (QAction* item : menu->actions()) {
                if (item->isSeparator()) {
                    continue;
                }
                const QString what = helpCaption(item->text());
                QVERIFY2(row < table.size(), qPrintable(what + QStringLiteral(" has no row")));
                const QStringList& cells = table[row++];
                QCOMPARE(cells.size(), 4);
                if (!cells[0].isEmpty()) {
                    menuInTable = cells[0];
                }
                QCOMPARE(menuInTable, helpCaption(menu->title()));
                QCOMPARE(cells[1], what);
                for (const QKeySequence& keys : item->shortcuts()) {
                    QVERIFY2(cells[2].contains(helpKeys(keys)),
                             qPrintable(what + QStringLiteral(": ") + helpKeys(keys)));
                }
                QVERIFY2(!cells[3].isEmpty(), qPrintable(what));
            }
        }
        QCOMPARE(row, table.size());
    }

    // The error table gives each message as the error box shows it: a value too
    // large to read and a result too large to hold are two different messages.
    void errorTableGivesTheProgramsMessages_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("not a number") << 1 << QStringLiteral("12a") << 0 << 0;
        QTest::newRow("a value too large to read") << 1 << QStringLiteral("1E4933") << 0 << 0;
        // 1E4932 리 in nm.
        QTest::newRow("a result too large") << 1 << QStringLiteral("1E4932") << 24 << 0;
        QTest::newRow("vacuum beyond a double") << 44 << QStringLiteral("1E309") << 0 << 8;
    }
    void errorTableGivesTheProgramsMessages() {
        QFETCH(int, code);
        QFETCH(QString, value);
        QFETCH(int, from);
        QFETCH(int, to);
        const std::optional<std::string> message =
            errorOf(code, value.toUtf8().constData(), static_cast<std::size_t>(from),
                    static_cast<std::size_t>(to));
        QVERIFY(message.has_value());
        const QString shown = QString::fromStdString(errorReportText(*message));
        QStringList messages;
        for (const QStringList& cells : tableAfter(helpHtml(), QStringLiteral("errors"))) {
            messages << cells.front();
        }
        QVERIFY2(messages.contains(shown), qPrintable(shown));
    }

    // "1 간 = 5.9994 자": the glossary states what the program shows.
    void glossaryIdentitiesAreWhatTheProgramShows_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        const auto row = [](int code, const char* value, const char* from, const char* to) {
            QTest::newRow(qPrintable(QString::fromUtf8(from) + QStringLiteral(" in ") +
                                     QString::fromUtf8(to)))
                << code << QString::fromUtf8(value) << QString::fromUtf8(from)
                << QString::fromUtf8(to);
        };
        row(1, "1", "간", "자");
        row(2, "1", "평", "평방자");
        row(2, "1", "단보", "평");
        row(2, "1", "정보", "단보");
        row(2, "1", "정보", "평");
        row(3, "1", "되", "홉");
        row(3, "1", "말", "되");
        row(3, "1", "bushel(UK)", "gal(UK)");
        row(7, "1", "냥", "돈");
        row(7, "1", "근", "냥");
        row(7, "1", "관", "돈");
        row(9, "1", "kip", "lb.f");
        row(10, "1", "PSh", "Wh");
        row(10, "1", "Hp-hr(Elect)", "Wh");
        row(10, "1", "therm(EU)", "BTU");
        row(11, "1", "냉동톤", "BTU/hr");
        row(12, "1", "at(tech atm)", "kg/cm²");
        row(12, "1", "torr", "mmHg");
        row(40, "1", "dpm", "Bq");
        row(40, "1", "dps", "Bq");
        row(44, "760", "mmHg.A", "psia");
    }
    void glossaryIdentitiesAreWhatTheProgramShows() {
        QFETCH(int, code);
        QFETCH(QString, value);
        QFETCH(QString, from);
        QFETCH(QString, to);
        const TMeasureInfo& measure = *findMeasure(code);
        const std::size_t fromRow = rowOf(measure, from);
        const std::size_t toRow = rowOf(measure, to);
        QVERIFY(fromRow < measure.rowCount());
        QVERIFY(toRow < measure.rowCount());
        const Extended result =
            convertMeasure(measure, parseValue(value.toStdString(), '.'), fromRow, toRow);
        const QString identity =
            QStringLiteral("%1 %2 = %3 %4")
                .arg(value, from, QString::fromStdString(formatGeneral(result, '.')), to);
        static const QString help = helpText();
        QVERIFY2(help.contains(identity), qPrintable(identity));
    }
};

QTEST_MAIN(TestHelpTables)
#include "test_help_tables.moc"
