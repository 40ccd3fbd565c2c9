// Starting the desktop's calculator.
#pragma once

class QWidget;

namespace telvaro {

// Starts the first calculator program found on the PATH, directly and without
// waiting; when none starts, shows the warning dialog over owner. Nothing else
// changes either way.
void runCalculator(QWidget* owner);

} // namespace telvaro
