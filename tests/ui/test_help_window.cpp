// What the help window loads besides the help file: its pictures and style
// sheets come only from regular files inside the help file's folder or from the
// program's built-in resources.

#include "ui/help.h"
#include "ui_fixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScrollBar>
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
using telvaro::uitest::UiFixture;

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

// The pictures of the help file's folder are red, those outside it magenta, so
// that a page showing an outside picture tells by its pixels.
const QColor InsideColour = Qt::red;
const QColor OutsideColour = Qt::magenta;

QByteArray pngPicture(const QColor& colour = InsideColour) {
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(colour);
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

// A picture with nothing to see: what the window gives the page for a picture it
// refuses, so that the page never looks for the picture anywhere else.
bool isBlankPicture(const QVariant& resource) {
    if (!resource.canConvert<QImage>())
        return false;
    const QImage image = resource.value<QImage>();
    if (image.isNull())
        return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() != 0)
                return false;
    return true;
}

bool shows(const QImage& shot, const QColor& colour) {
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y).rgb() == colour.rgb())
                return true;
    return false;
}

// Makes folder the process's working folder until destroyed.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& folder) : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~WorkingFolder() { QDir::setCurrent(previous_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    QString previous_;
};

} // namespace

class TestHelpWindow : public UiFixture {
    Q_OBJECT

private slots:
    // Each row: a picture the help file names, whether the window loads it, and
    // the process's working folder while it does: a folder elsewhere (holding a
    // picture outside.png of its own) or the folder of the program and its help
    // file. Beside it the help file always shows a picture of its own folder, so
    // that a window that loads nothing at all fails too. A picture refused is not
    // shown, nor looked for anywhere else.
    void helpLoadsOnlyFilesOfItsFolder_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("inProgramFolder");
        const struct {
            const char* what;
            const char* source;
            bool loads;
        } cases[] = {
            {"a picture in the folder", "inside.png", true},
            {"a picture in a subfolder", "pictures/sub.png", true},
            {"a link to a picture in the folder", "link-inside.png", true},
            {"a built-in picture", "qrc:/icons/telvaro.svg", true},
            {"a FIFO in the folder", "pipe.png", false},
            {"a FIFO in the folder, by absolute path", "@ROOT@/help/pipe.png", false},
            {"a link to a FIFO", "link-pipe.png", false},
            {"a file in another folder, by absolute path", "@ROOT@/outside.png", false},
            {"a file in another folder, as a file URL", "file://@ROOT@/outside.png", false},
            {"a file in the parent folder", "../outside.png", false},
            {"back out through a subfolder", "pictures/../../outside.png", false},
            {"a file of the working folder only", "outside.png", false},
            {"a link out of the folder", "link-outside.png", false},
            {"a link to a device", "link-device.png", false},
            {"a subfolder", "pictures", false},
            {"a file in the folder that is no picture", "notes.png", false},
            {"a file too large to be a help picture", "huge.png", false},
            {"a built-in picture that is not there", "qrc:/icons/missing.png", false},
            {"the network", "http://127.0.0.1:9/x.png", false},
        };
        for (const auto& c : cases) {
            for (const bool inProgramFolder : {false, true}) {
                QTest::addRow("%s, working folder %s", c.what,
                              inProgramFolder ? "the program's" : "elsewhere")
                    << QString::fromUtf8(c.source) << c.loads << inProgramFolder;
            }
        }
    }
    void helpLoadsOnlyFilesOfItsFolder() {
        QFETCH(QString, source);
        QFETCH(bool, loads);
        QFETCH(bool, inProgramFolder);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folder = root.filePath(QStringLiteral("help"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/pictures")));
        const QByteArray png = pngPicture();
        writeFile(folder + QStringLiteral("/inside.png"), png);
        writeFile(folder + QStringLiteral("/pictures/sub.png"), png);
        writeFile(root.filePath(QStringLiteral("outside.png")), pngPicture(OutsideColour));
        writeFile(folder + QStringLiteral("/notes.png"), "not a picture");
        writeFile(root.filePath(QStringLiteral("notes.png")), pngPicture(OutsideColour));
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

        const WorkingFolder working(inProgramFolder ? folder : root.path());
        FifoWatchdog watchdog(fifo);
        showHelpTopic(nullptr, QStringLiteral("HLPCONTENT"));
        THelpWindow* window = helpWindow();
        QVERIFY(window != nullptr && window->isVisible());
        QVERIFY(window->HelpBrowser->toPlainText().contains(QStringLiteral("목차")));
        // Lays the page out and paints it, pictures included.
        const QImage shot = window->grab().toImage();
        QTextDocument* document = window->HelpBrowser->document();
        QVERIFY(isPicture(document->resource(QTextDocument::ImageResource, QUrl("inside.png"))));
        QVERIFY(shows(shot, InsideColour));
        const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(source));
        if (loads) {
            QVERIFY(isPicture(resource));
        } else {
            QVERIFY2(isBlankPicture(resource), qPrintable(source));
        }
        QVERIFY2(!shows(shot, OutsideColour), "the help window showed a picture from outside");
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

    // The help window at its own size shows the whole width of every topic of the
    // help file: no example line, table or word is wider than its page, so that
    // no topic has to be scrolled sideways.
    void everyTopicFitsTheWindowsWidth() {
        const QString helpFile =
            QCoreApplication::applicationDirPath() + QStringLiteral("/telvaro.hlp");
        QFile file(helpFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList topics;
        const QRegularExpression anchor(QStringLiteral("<a name=\"([^\"]+)\""));
        for (const QRegularExpressionMatch& match :
             anchor.globalMatch(QString::fromUtf8(file.readAll()))) {
            topics << match.captured(1);
        }
        QVERIFY(topics.size() > 10);
        setApplicationHelpFile(helpFile);

        showHelpTopic(nullptr, QStringLiteral("HLPCONTENT"));
        THelpWindow* window = helpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTextBrowser* page = window->HelpBrowser;
        QCOMPARE(page->horizontalScrollBar()->minimum(), 0);
        const int pageWidth = page->viewport()->width();
        QTextDocument* document = page->document();

        QVERIFY2(document->size().width() <= pageWidth,
                 qPrintable(QStringLiteral("the page is %1 px wide, the help %2 px")
                                .arg(pageWidth)
                                .arg(document->size().width())));
        for (const QString& topic : topics) {
            page->scrollToAnchor(topic);
            QTest::qWait(20); // the scroll bars follow the layout a little later
            QVERIFY2(page->horizontalScrollBar()->maximum() == 0, qPrintable(topic));
        }
    }
};

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
