// The help file the build puts beside the test programs: its HTML, and the text a
// reader sees of it. Both are empty when there is no file.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTextDocument>

namespace telvaro::uitest {

inline QString helpHtml() {
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/telvaro.hlp"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline QString helpText() {
    QTextDocument document;
    document.setHtml(helpHtml());
    return document.toPlainText();
}

} // namespace telvaro::uitest
