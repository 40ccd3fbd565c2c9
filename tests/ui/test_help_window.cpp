// What the help window loads besides the help file: its pictures and style
// sheets come only from regular files inside the help file's folder or from the
// program's built-in resources.

#include "ui/help.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace telvaro;

namespace {

// Opens the FIFO for writing whenever a reader waits on it, so that a help
// window blocked on it goes on (and the test fails) instead of hanging.
class FifoWatchdog {
public:
    explicit FifoWatchdog(const QString& fifo) : path_(QFile::encodeName(fifo)) {
        thread_ = std::thread([this] {
            while (!stop_) {
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    readerSeen_ = true;
                    (void)!::write(fd, "x", 1);
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~FifoWatchdog() {
        stop_ = true;
        thread_.join();
    }
    bool readerSeen() const { return readerSeen_; }

private:
    QByteArray path_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> readerSeen_{false};
    std::thread thread_;
};

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray pngPicture() {
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool isPicture(const QVariant& resource) {
    if (resource.canConvert<QImage>() && !resource.value<QImage>().isNull())
        return true;
    return !QImage::fromData(resource.toByteArray()).isNull();
}

bool isEmptyResource(const QVariant& resource) {
    return resource.toByteArray().isEmpty() && !isPicture(resource);
}

void closeHelpWindow() {
    if (THelpWindow* window = helpWindow()) {
        window->close();
        QTRY_VERIFY(helpWindow() == nullptr);
    }
}

} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeHelpWindow(); }

    // Each row: a picture the help file names, and whether the window loads it.
    // Beside it the help file always shows a picture of its own folder, so that
    // a window that loads nothing at all fails too.
    void helpLoadsOnlyFilesOfItsFolder_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("loads");
        QTest::newRow("a picture in the folder") << QStringLiteral("inside.png") << true;
        QTest::newRow("a picture in a subfolder") << QStringLiteral("pictures/sub.png") << true;
        QTest::newRow("a link to a picture in the folder")
            << QStringLiteral("link-inside.png") << true;
        QTest::newRow("a built-in picture") << QStringLiteral("qrc:/icons/telvaro.svg") << true;
        QTest::newRow("a FIFO in the folder") << QStringLiteral("pipe.png") << false;
        QTest::newRow("a link to a FIFO") << QStringLiteral("link-pipe.png") << false;
        QTest::newRow("a file in another folder, by absolute path")
            << QStringLiteral("@ROOT@/outside.png") << false;
        QTest::newRow("a file in another folder, as a file URL")
            << QStringLiteral("file://@ROOT@/outside.png") << false;
        QTest::newRow("a file in the parent folder") << QStringLiteral("../outside.png") << false;
        QTest::newRow("back out through a subfolder")
            << QStringLiteral("pictures/../../outside.png") << false;
        QTest::newRow("a link out of the folder") << QStringLiteral("link-outside.png") << false;
        QTest::newRow("a link to a device") << QStringLiteral("link-device.png") << false;
        QTest::newRow("a subfolder") << QStringLiteral("pictures") << false;
        QTest::newRow("a file too large to be a help picture")
            << QStringLiteral("huge.png") << false;
        QTest::newRow("the network") << QStringLiteral("http://127.0.0.1:9/x.png") << false;
    }
    void helpLoadsOnlyFilesOfItsFolder() {
        QFETCH(QString, source);
        QFETCH(bool, loads);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folder = root.filePath(QStringLiteral("help"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/pictures")));
        const QByteArray png = pngPicture();
        writeFile(folder + QStringLiteral("/inside.png"), png);
        writeFile(folder + QStringLiteral("/pictures/sub.png"), png);
        writeFile(root.filePath(QStringLiteral("outside.png")), png);
        const QString fifo = folder + QStringLiteral("/pipe.png");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(
            QFile::link(QStringLiteral("inside.png"), folder + QStringLiteral("/link-inside.png")));
        QVERIFY(QFile::link(QStringLiteral("pipe.png"), folder + QStringLiteral("/link-pipe.png")));
        QVERIFY(QFile::link(QStringLiteral("../outside.png"),
                            folder + QStringLiteral("/link-outside.png")));
        QVERIFY(
            QFile::link(QStringLiteral("/dev/null"), folder + QStringLiteral("/link-device.png")));
        {
            // Sparse: no disk space, but a size beyond the bound.
            QFile huge(folder + QStringLiteral("/huge.png"));
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QVERIFY(huge.resize(HelpResourceLimit + 1));
        }
        source.replace(QStringLiteral("@ROOT@"), root.path());

        const QString helpFile = folder + QStringLiteral("/telvaro.hlp");
        writeFile(helpFile, QStringLiteral("<html><head><title>그림 도움말</title></head><body>"
                                           "<h2><a name=\"HLPCONTENT\">목차</a></h2>"
                                           "<p><img src=\"inside.png\"> <img src=\"%1\"></p>"
                                           "</body></html>")
                                .arg(source.toHtmlEscaped())
                                .toUtf8());
        setApplicationHelpFile(helpFile);

        FifoWatchdog watchdog(fifo);
        showHelpTopic(nullptr, QStringLiteral("HLPCONTENT"));
        THelpWindow* window = helpWindow();
        QVERIFY(window != nullptr && window->isVisible());
        QVERIFY(window->HelpBrowser->toPlainText().contains(QStringLiteral("목차")));
        window->grab(); // lays the page out and paints it, pictures included
        QTextDocument* document = window->HelpBrowser->document();
        QVERIFY(isPicture(document->resource(QTextDocument::ImageResource, QUrl("inside.png"))));
        const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(source));
        if (loads) {
            QVERIFY(isPicture(resource));
        } else {
            QVERIFY2(isEmptyResource(resource), qPrintable(source));
        }
        QVERIFY2(!watchdog.readerSeen(), "the help window opened the FIFO");
    }

    // A help file reached through a link (an installed copy pointing elsewhere)
    // still shows, with the pictures beside the link.
    void helpFileThroughALink() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("program"))));
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("doc"))));
        writeFile(root.filePath(QStringLiteral("program/inside.png")), pngPicture());
        writeFile(root.filePath(QStringLiteral("doc/help.html")),
                  QByteArray("<html><body><h2><a name=\"HLPCONTENT\">목차</a></h2>"
                             "<p><img src=\"inside.png\"></p></body></html>"));
        const QString helpFile = root.filePath(QStringLiteral("program/telvaro.hlp"));
        QVERIFY(QFile::link(root.filePath(QStringLiteral("doc/help.html")), helpFile));
        setApplicationHelpFile(helpFile);

        showHelpTopic(nullptr, QStringLiteral("HLPCONTENT"));
        THelpWindow* window = helpWindow();
        QVERIFY(window->HelpBrowser->toPlainText().contains(QStringLiteral("목차")));
        window->grab();
        QVERIFY(isPicture(window->HelpBrowser->document()->resource(QTextDocument::ImageResource,
                                                                    QUrl("inside.png"))));
    }
};

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
