// Help: the program's help file, shown in its own help window.
#pragma once

#include <QString>

class QWidget;

namespace telvaro {

// The application's help file; set once at start-up.
void setApplicationHelpFile(const QString& path);
QString applicationHelpFile();

// Opens the help window on the application's help file at its contents and jumps
// to the topic with the given context string.
void showHelpTopic(QWidget* owner, const QString& contextString);

} // namespace telvaro
