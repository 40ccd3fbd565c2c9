// Unit symbols drawn in a Latin font, and the focus frame of the measure buttons.
#include "ui/fonts.h"
#include "ui/main_form.h"
#include "ui/unit_text.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

using namespace telvaro;
using telvaro::uitest::UiFixture;

namespace {

using Ranges = QList<QPair<int, int>>;

// The height of the ink of the character at the given position of the text,
// drawn in the font with the symbol formats, in pixels.
qreal inkHeight(const QString& text, int position, const QFont& font) {
    QTextLayout layout(text, font);
    layout.setFormats(unitSymbolFormats(text, font));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns(position, 1);
    if (runs.size() != 1 || runs.front().glyphIndexes().size() != 1) {
        return -1;
    }
    const QGlyphRun& run = runs.front();
    return run.rawFont().boundingRect(run.glyphIndexes().front()).height();
}

// Whether the row of the image holds a pixel of the colour between the two columns.
bool rowHolds(const QImage& image, int y, int fromX, int toX, QRgb colour) {
    for (int x = fromX; x <= toX; ++x) {
        if (image.pixel(x, y) == colour) {
            return true;
        }
    }
    return false;
}

} // namespace

class TestUnitText : public UiFixture {
    Q_OBJECT

private slots:
    void symbolRuns_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Ranges>("ranges");
        QTest::newRow("plain") << QStringLiteral("m(meter)") << Ranges{};
        QTest::newRow("Hangul") << QStringLiteral("평방자") << Ranges{};
        QTest::newRow("micro stays") << QStringLiteral("μm") << Ranges{};
        QTest::newRow("square") << QStringLiteral("m²") << Ranges{{1, 1}};
        QTest::newRow("cube") << QStringLiteral("cm³") << Ranges{{2, 1}};
        QTest::newRow("two runs") << QStringLiteral("Btu/hr-ft²-R⁴") << Ranges{{9, 1}, {12, 1}};
        QTest::newRow("Celsius") << QStringLiteral("섭씨[℃]") << Ranges{{3, 1}};
        QTest::newRow("Fahrenheit") << QStringLiteral("BTU(39℉)") << Ranges{{6, 1}};
        QTest::newRow("minus four") << QStringLiteral("m⁻⁴") << Ranges{{1, 2}};
    }
    void symbolRuns() {
        QFETCH(QString, text);
        QFETCH(Ranges, ranges);
        const QFont base = koreanFont(KoreanFont::Gulim, 15);
        Ranges seen;
        for (const QTextLayout::FormatRange& range : unitSymbolFormats(text, base)) {
            seen.push_back({range.start, range.length});
            QCOMPARE(range.format.font().pixelSize(), 15);
        }
        QCOMPARE(seen, ranges);
    }

    // The superscripts stand at least 35 % of the font's height; NanumGothic's
    // own stand 4 px high at 13 and at 15 px.
    void superscriptsRead_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("m² at 15 px") << QStringLiteral("m²") << 1 << 15;
        QTest::newRow("cm³ at 15 px") << QStringLiteral("cm³") << 2 << 15;
        QTest::newRow("R⁴ at 13 px") << QStringLiteral("R⁴") << 1 << 13;
    }
    void superscriptsRead() {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, pixelSize);
        const QFont base = koreanFont(KoreanFont::Gulim, pixelSize);
        QCOMPARE(QFontInfo(unitSymbolFont(base)).family(), QStringLiteral("DejaVu Sans"));
        const qreal height = inkHeight(text, position, base);
        QVERIFY2(height >= 0.35 * pixelSize, qPrintable(QString::number(height)));
    }

    // A measure button with the keyboard focus shows a dotted frame inside its
    // border; one without shows none.
    void measureButtonShowsFocus() {
        TForm1 form(dir->path());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QPushButton* area = form.MeasureButtons[1];
        QPushButton* other = form.MeasureButtons[2];
        area->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(area->hasFocus());
        const QRgb ink = area->palette().color(QPalette::ButtonText).rgb();
        const QImage focused = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage unfocused = other->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(focused.size(), unfocused.size());
        const int top = 3 * focused.devicePixelRatio();
        QVERIFY(rowHolds(focused, top, top, focused.width() - 1 - top, ink));
        QVERIFY(!rowHolds(unfocused, top, top, unfocused.width() - 1 - top, ink));
    }
};

QTEST_MAIN(TestUnitText)
#include "test_unit_text.moc"
