#include "help.h"

namespace telvaro {

namespace {
QString& helpFilePath() {
    static QString path;
    return path;
}
} // namespace

void setApplicationHelpFile(const QString& path) {
    helpFilePath() = path;
}
QString applicationHelpFile() {
    return helpFilePath();
}

void showHelpTopic(QWidget*, const QString&) {}

} // namespace telvaro
