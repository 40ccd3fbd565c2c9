#include "help.h"

#include "accessibility.h"
#include "fonts.h"
#include "screen_placement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace telvaro {

namespace {

QString& helpFilePath() {
    static QString path;
    return path;
}

QPointer<THelpWindow>& theHelpWindow() {
    static QPointer<THelpWindow> window;
    return window;
}

// How much of the file is looked at to tell an HTML help file from anything else.
constexpr qint64 SniffSize = 4096;

// The bytes of the regular file at path if it holds at most limit of them, else
// nothing. Neither a FIFO nor a device is opened: the type is checked before
// opening, and again on what was opened (without waiting, should a FIFO have
// taken the file's place meanwhile).
std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (name.isEmpty() || ::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > limit) {
        return std::nullopt;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<QByteArray> result;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= limit) {
        // Read to the end, but never past the bound, should the file grow meanwhile.
        QByteArray data(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
        qint64 size = 0;
        for (;;) {
            if (size == data.size()) {
                if (size > limit) {
                    break;
                }
                data.resize(static_cast<qsizetype>(std::min<qint64>(limit + 1, size + 65536)));
            }
            const ssize_t n =
                ::read(fd, data.data() + size, static_cast<size_t>(data.size() - size));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                if (n == 0) {
                    data.truncate(static_cast<qsizetype>(size));
                    result = std::move(data);
                }
                break;
            }
            size += n;
        }
    }
    ::close(fd);
    return result;
}

// Assistive technology meets the help window as a window (AT-SPI's frame) named by
// its title, as it meets the other windows, not as the anonymous client area that a
// plain top-level widget reads as.
QAccessibleInterface* helpWindowAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(THelpWindow::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

// Installed with the program's static data, before any window can be asked for.
[[maybe_unused]] const bool helpWindowAccessibleInstalled =
    (QAccessible::installFactory(helpWindowAccessible), true);

// What the page is given for a picture it may not show: a blank one, a single
// transparent pixel. Not an empty value: for a resource that is no picture the
// page would load the picture itself, by its name, from wherever that leads (an
// absolute path, or one relative to the working folder).
QImage blankPicture() {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A resource read: a picture as the picture its bytes hold, or the blank one
// when they hold none (so that the page does not try the name itself either);
// anything else as its bytes.
QVariant loaded(int type, const QByteArray& data) {
    if (type != QTextDocument::ImageResource) {
        return data;
    }
    const QImage image = QImage::fromData(data);
    return image.isNull() ? QVariant(blankPicture()) : QVariant(image);
}

bool isInsideFolder(const QString& realPath, const QString& folder) {
    if (folder.isEmpty()) {
        return false;
    }
    return folder.endsWith(QLatin1Char('/')) ? realPath.startsWith(folder)
                                             : realPath.startsWith(folder + QLatin1Char('/'));
}

} // namespace

void THelpBrowser::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::ShiftModifier;
    if (event->key() != Qt::Key_H || others != Qt::NoModifier) {
        QTextBrowser::keyPressEvent(event);
        return;
    }
    const bool forward = !(event->modifiers() & Qt::ShiftModifier);
    QTextBlock block = textCursor().block();
    for (block = forward ? block.next() : block.previous(); block.isValid();
         block = forward ? block.next() : block.previous()) {
        const int level = block.blockFormat().headingLevel();
        if (level > 0 && !block.text().trimmed().isEmpty()) {
            QTextCursor cursor(block);
            setTextCursor(cursor);
            ensureCursorVisible();
            announceAsDescription(
                this, QStringLiteral("제목 %1, %2").arg(level).arg(block.text().trimmed()));
            return;
        }
    }
    announceAsDescription(this, forward ? QStringLiteral("다음 제목이 없습니다")
                                        : QStringLiteral("이전 제목이 없습니다"));
}

bool THelpBrowser::focusNextPrevChild(bool next) {
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    const QTextCursor cursor = textCursor();
    if (moved && hasFocus() && cursor.hasSelection() && cursor.charFormat().isAnchor()) {
        announceAsDescription(this, QStringLiteral("링크, %1").arg(cursor.selectedText()));
    }
    return moved;
}

void THelpBrowser::setHelpFile(const QString& helpFile) {
    const QFileInfo info(helpFile);
    helpFile_ = QDir::cleanPath(info.absoluteFilePath());
    folder_ = QFileInfo(info.absolutePath()).canonicalFilePath();
}

QVariant THelpBrowser::loadResource(int type, const QUrl& name) {
    // What is refused is a value, never a null one: for a null one the document
    // would go and read the file itself.
    const QVariant refused =
        type == QTextDocument::ImageResource ? QVariant(blankPicture()) : QVariant(QByteArray());
    if (name.scheme() == QLatin1String("qrc")) {
        // Built into the program. Read here rather than by the text browser, which
        // looks for a relative name in its search paths.
        QFile resource(QLatin1Char(':') + name.path());
        if (!resource.open(QIODevice::ReadOnly)) {
            return refused;
        }
        const QByteArray data = resource.read(HelpResourceLimit + 1);
        return data.size() > HelpResourceLimit ? refused : loaded(type, data);
    }
    QUrl url = name;
    if (url.isRelative()) {
        const QUrl base = source().isEmpty() ? QUrl::fromLocalFile(helpFile_) : source();
        url = base.resolved(url);
    }
    if (!url.isLocalFile() || helpFile_.isEmpty()) {
        return refused;
    }
    const QString path = QDir::cleanPath(QFileInfo(url.toLocalFile()).absoluteFilePath());
    QString realPath;
    if (path == helpFile_) {
        realPath = path; // the help file itself, wherever a link of that name leads
    } else {
        realPath = QFileInfo(path).canonicalFilePath();
        if (realPath.isEmpty() || !isInsideFolder(realPath, folder_)) {
            return refused;
        }
    }
    const std::optional<QByteArray> data = readRegularFile(realPath, HelpResourceLimit);
    return data ? loaded(type, *data) : refused;
}

void setApplicationHelpFile(const QString& path) {
    helpFilePath() = path;
}
QString applicationHelpFile() {
    return helpFilePath();
}

THelpWindow::THelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Telvaro 도움말"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/telvaro.svg")));
    setFont(koreanFont(KoreanFont::Gulim, 13));

    BtnContents = new QPushButton(QStringLiteral("목차(&C)"), this);
    BtnContents->setObjectName(QStringLiteral("BtnContents"));
    BtnContents->setAccessibleName(QStringLiteral("목차"));
    BtnBack = new QPushButton(QStringLiteral("뒤로(&B)"), this);
    BtnBack->setObjectName(QStringLiteral("BtnBack"));
    BtnBack->setAccessibleName(QStringLiteral("뒤로"));
    BtnBack->setEnabled(false);
    BtnClose = new QPushButton(QStringLiteral("닫기"), this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setAccessibleName(QStringLiteral("닫기"));

    HelpBrowser = new THelpBrowser(this);
    HelpBrowser->setObjectName(QStringLiteral("HelpBrowser"));
    HelpBrowser->setAccessibleName(QStringLiteral("도움말 내용"));
    HelpBrowser->setFont(koreanFont(KoreanFont::Gulim, 14));
    HelpBrowser->setOpenExternalLinks(false);
    // Read as a document: arrow keys move a caret through it line by line.
    HelpBrowser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    presentAsDocument(HelpBrowser);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnContents);
    buttons->addWidget(BtnBack);
    buttons->addStretch(1);
    buttons->addWidget(BtnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(HelpBrowser, 1);

    connect(BtnContents, &QPushButton::clicked, this, [this] {
        if (!HelpBrowser->source().isEmpty() && !contentsTopic.isEmpty()) {
            HelpBrowser->scrollToAnchor(contentsTopic);
        }
    });
    // After a link, 뒤로 or 목차 the caret stands at the top of what is shown, so
    // that the arrow keys read on from the topic, and the topic's first line is
    // said to a screen reader.
    const auto caretToShownTopic = [this] {
        QTimer::singleShot(0, HelpBrowser, [browser = HelpBrowser] {
            QTextCursor cursor = browser->cursorForPosition(QPoint(0, 0));
            cursor.movePosition(QTextCursor::StartOfBlock);
            browser->setTextCursor(cursor);
            if (browser->hasFocus()) {
                announceAsDescription(browser, cursor.block().text().trimmed());
            }
        });
    };
    connect(HelpBrowser, &QTextBrowser::sourceChanged, this, caretToShownTopic);
    connect(BtnContents, &QPushButton::clicked, this, caretToShownTopic);
    connect(BtnBack, &QPushButton::clicked, HelpBrowser, &QTextBrowser::backward);
    connect(HelpBrowser, &QTextBrowser::backwardAvailable, BtnBack, &QPushButton::setEnabled);
    connect(BtnClose, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    resize(620, 560);
    centreOnScreen(this);
}

bool THelpWindow::openTopic(const QString& helpFile, const QString& contextString) {
    contentsTopic = contextString;
    const QFileInfo info(helpFile);
    const std::optional<QByteArray> contents =
        helpFile.isEmpty() ? std::nullopt
                           : readRegularFile(info.absoluteFilePath(), HelpResourceLimit);
    if (!contents) {
        showUnreadable(helpFile);
        return false;
    }
    // An HTML document, not an old binary help file or anything else.
    const QString head = QString::fromUtf8(contents->left(SniffSize));
    if (!(head.contains(QLatin1String("<html"), Qt::CaseInsensitive) ||
          Qt::mightBeRichText(head))) {
        showUnreadable(helpFile);
        return false;
    }
    HelpBrowser->setHelpFile(helpFile);

    // Read afresh each time, so that a help file mended meanwhile shows.
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    if (HelpBrowser->source().matches(url, QUrl::RemoveFragment)) {
        HelpBrowser->reload();
    } else {
        HelpBrowser->setSource(url, QTextDocument::HtmlResource);
    }
    const QString title = HelpBrowser->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Telvaro 도움말") : title);
    HelpBrowser->scrollToAnchor(contextString);
    return true;
}

void THelpWindow::showUnreadable(const QString& helpFile) {
    HelpBrowser->clearHistory();
    HelpBrowser->setHtml(
        QStringLiteral("<html><body><h2>도움말 파일을 열 수 없습니다</h2>"
                       "<p>다음 도움말 파일이 없거나, 읽을 수 없거나, 이 프로그램의 "
                       "도움말 형식(HTML)이 아닙니다.</p>"
                       "<p><b>%1</b></p>"
                       "<p>도움말 파일 telvaro.hlp가 프로그램 파일과 같은 폴더에 "
                       "있는지 확인하십시오. 단위 환산은 도움말 없이도 그대로 쓸 수 "
                       "있습니다.</p></body></html>")
            .arg(helpFile.isEmpty() ? QStringLiteral("(지정되지 않음)")
                                    : helpFile.toHtmlEscaped()));
    setWindowTitle(QStringLiteral("Telvaro 도움말"));
}

void showHelpTopic(QWidget* owner, const QString& contextString) {
    QPointer<THelpWindow>& window = theHelpWindow();
    if (window.isNull()) {
        window = new THelpWindow(owner);
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->openTopic(applicationHelpFile(), contextString);
    window->raise();
    window->activateWindow();
}

THelpWindow* helpWindow() {
    return theHelpWindow().data();
}

} // namespace telvaro
