// The PNG pictures the main window shows at start are renderings of the SVG
// pictures, at each size, so that neither drifts from the other.
#include "ui_fixture.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtTest>

using telvaro::uitest::UiFixture;

class TestPictures : public UiFixture {
    Q_OBJECT

private slots:
    // Ten rows come out: four sizes of the program picture, and three sizes for each of the two
    // calculator pictures.
    void renderingsMatchTheirPictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64}) {
            QTest::addRow("telvaro %d", size) << QStringLiteral("telvaro") << size;
        }
        for (const char* name : {"calculator", "calculator-disabled"}) {
            for (int size : {16, 24, 32}) {
                QTest::addRow("%s %d", name, size) << QString::fromLatin1(name) << size;
            }
        }
    }
    void renderingsMatchTheirPictures() {
        QFETCH(QString, name);
        QFETCH(int, size);
        const QImage rendering(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size));
        // A PNG that is missing from the resources loads as a null image of size 0 x 0, so it
        // fails here.
        QCOMPARE(rendering.size(), QSize(size, size));
        const QImage picture = QIcon(QStringLiteral(":/icons/%1.svg").arg(name))
                                   .pixmap(QSize(size, size))
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
        // Equal sizes keep the pixel loop inside both images. Both are compared in ARGB32, where
        // colour is not multiplied by alpha.
        QCOMPARE(picture.size(), rendering.size());
        const QImage png = rendering.convertToFormat(QImage::Format_ARGB32);
        int worst = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb a = picture.pixel(x, y);
                const QRgb b = png.pixel(x, y);
                // The largest difference of any one channel over all pixels counts, not a sum or
                // an average. Alphas of 250 and 242 differ by 8 and still pass; 250 and 241 differ
                // by 9 and fail the whole picture.
                worst = std::max({worst, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                                  qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))});
            }
        }
        QVERIFY2(worst <= 8, qPrintable(QStringLiteral("differs by %1").arg(worst)));
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
#include "ui_fixture.h"

using telvaro::uitest::UiFixture;
