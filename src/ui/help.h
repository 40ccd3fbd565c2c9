// Help: the program's help file, shown in its own help window.
//
// The help file is an HTML document beside the executable. Its topics are named
// anchors; the contents topic is "HLPCONTENT".
#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class QPushButton;

namespace telvaro {

// The largest file the help window reads: the help file itself, and each picture
// or style sheet it shows.
inline constexpr qint64 HelpResourceLimit = 16 * 1024 * 1024;

// The application's help file; set once at start-up.
void setApplicationHelpFile(const QString& path);
QString applicationHelpFile();

// The help window's page. Besides the help file it loads only what the help file
// shows: regular files of at most HelpResourceLimit bytes whose real path (links
// and ".." resolved) lies inside the help file's folder, and resources built into
// the program ("qrc:"). Anything else (another folder, a FIFO, a device, the
// network, a file that holds no picture) is not read and shows as nothing: the
// page gets a blank picture for it, so that no other loader looks for the name
// (by an absolute path, or in the working folder). No search paths are set.
class THelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;

    // The help file about to be shown; its folder bounds what is loaded.
    void setHelpFile(const QString& helpFile);

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    // H and Shift+H: the caret to the next or the previous heading, said to a
    // screen reader with the heading's text.
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab choose the next or previous link, said to a screen reader.
    bool focusNextPrevChild(bool next) override;

private:
    QString helpFile_; // absolute path, as given
    QString folder_;   // the real path of its folder
};

// The help window: one per program run, not modal, reused by every request for
// help. A help file that is missing or cannot be read is reported on the window's
// own page.
class THelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* owner);

    // Shows the help file at its start and, if it could be read, jumps to the
    // topic with the given context string. False when the file could not be read.
    bool openTopic(const QString& helpFile, const QString& contextString);

    QPushButton* BtnContents = nullptr;  // "목차": back to the contents
    QPushButton* BtnBack = nullptr;      // "뒤로": the topic shown before
    QPushButton* BtnClose = nullptr;     // "닫기": closes the window
    THelpBrowser* HelpBrowser = nullptr; // the page of the help file

private:
    void showUnreadable(const QString& helpFile);

    QString contentsTopic;
};

// Opens the help window on the application's help file at its contents and jumps
// to the topic with the given context string. An existing help window is reused
// and brought to the front.
void showHelpTopic(QWidget* owner, const QString& contextString);

// The help window while it is open, else null.
THelpWindow* helpWindow();

} // namespace telvaro
