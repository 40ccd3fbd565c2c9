/*
 * Walks a list of program names in order and launches the first one that both resolves to an
 * executable and starts. The search covers just the absolute PATH directories, gathered afresh on
 * each call. The overloads that take an owner turn an empty result into a modal warning and report
 * whether it appeared.
 */
#include "calculator.h"

#include "screen_placement.h"

#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace telvaro {

namespace {

// The PATH's absolute directories. Relative entries (".", an empty entry, a
// relative name) would make the search depend on the current directory, so a
// program lying there could pass for the calculator; they are left out.
QStringList absoluteSearchPath() {
    QStringList directories;
    const QString path = QString::fromLocal8Bit(qgetenv("PATH"));
    for (const QString& entry : path.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(entry)) {
            // The path is normalised, so "/usr//bin/" is searched as "/usr/bin".
            directories << QDir::cleanPath(entry);
        }
    }
    return directories;
}

} // namespace

QStringList calculatorCandidates() {
    return {
        QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
        QStringLiteral("galculator"),       QStringLiteral("qalculate-gtk"),
        QStringLiteral("qalculate-qt"),     QStringLiteral("mate-calc"),
        QStringLiteral("speedcrunch"),      QStringLiteral("xcalc"),
    };
}

QString startCalculator(const QStringList& candidates) {
    const QStringList searchPath = absoluteSearchPath();
    // Given an empty list, findExecutable falls back to the system PATH, relative entries
    // included, so an empty search path has to end here.
    if (searchPath.isEmpty()) {
        return {};
    }
    for (const QString& name : candidates) {
        const QString program = QStandardPaths::findExecutable(name, searchPath);
        // A program that is found but does not start leaves the loop running, and the next name is
        // tried.
        if (!program.isEmpty() && QProcess::startDetached(program, {})) {
            return program;
        }
    }
    return {};
}

bool runCalculator(QWidget* owner, const QStringList& candidates) {
    if (!startCalculator(candidates).isEmpty()) {
        return false;
    }
    TCentredMessageBox warning(QMessageBox::Warning, QStringLiteral("Warning"),
                               QStringLiteral("메모리가 부족하거나\n\n계산기파일이 없습니다.."),
                               QMessageBox::Ok, owner);
    warning.setObjectName(QStringLiteral("CalculatorWarning"));
    warning.setTextFormat(Qt::PlainText);
    warning.exec();
    return true;
}

bool runCalculator(QWidget* owner) {
    return runCalculator(owner, calculatorCandidates());
}

} // namespace telvaro
