// Help: the program's help file, shown in its own help window.
//
// The help file is an HTML document beside the executable. Its topics are named
// anchors; the contents topic is "HLPCONTENT".
#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace telvaro {

// The application's help file; set once at start-up.
void setApplicationHelpFile(const QString& path);
QString applicationHelpFile();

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

    QPushButton* BtnContents = nullptr;
    QPushButton* BtnBack = nullptr;
    QPushButton* BtnClose = nullptr;
    QTextBrowser* HelpBrowser = nullptr;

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
