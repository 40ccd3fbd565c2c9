#include "help.h"

#include "fonts.h"
#include "screen_placement.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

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

} // namespace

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

    HelpBrowser = new QTextBrowser(this);
    HelpBrowser->setObjectName(QStringLiteral("HelpBrowser"));
    HelpBrowser->setAccessibleName(QStringLiteral("도움말 내용"));
    HelpBrowser->setFont(koreanFont(KoreanFont::Gulim, 14));
    HelpBrowser->setOpenExternalLinks(false);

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
    QFile file(helpFile);
    if (helpFile.isEmpty() || !info.isFile() || !file.open(QIODevice::ReadOnly)) {
        showUnreadable(helpFile);
        return false;
    }
    // An HTML document, not an old binary help file or anything else.
    const QString head = QString::fromUtf8(file.read(SniffSize));
    if (file.error() != QFileDevice::NoError ||
        !(head.contains(QLatin1String("<html"), Qt::CaseInsensitive) ||
          Qt::mightBeRichText(head))) {
        showUnreadable(helpFile);
        return false;
    }
    file.close();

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
