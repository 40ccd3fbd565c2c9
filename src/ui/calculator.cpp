#include "calculator.h"

namespace telvaro {

void runCalculator(QWidget*) {}

} // namespace telvaro
