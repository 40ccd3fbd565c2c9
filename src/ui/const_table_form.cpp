#include "const_table_form.h"

namespace telvaro {

TFrmConst::TFrmConst(QWidget* owner) : QDialog(owner) {}

} // namespace telvaro
