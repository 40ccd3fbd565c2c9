// Starting the desktop's calculator.
#pragma once

#include <QStringList>

class QWidget;

namespace telvaro {

// The calculator programs tried, in this order.
QStringList calculatorCandidates();

// Starts the first of the candidates found in an absolute directory of the PATH,
// directly (no shell, no arguments) and without waiting. Returns the program
// started, or an empty text when none could be started.
QString startCalculator(const QStringList& candidates);

// Starts the first calculator program found on the PATH, directly and without
// waiting; when none starts, shows the warning dialog over owner. Nothing else
// changes either way. Returns whether the warning was shown.
bool runCalculator(QWidget* owner);
bool runCalculator(QWidget* owner, const QStringList& candidates);

} // namespace telvaro
