#include "about_box.h"

namespace telvaro {

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) {}

} // namespace telvaro
