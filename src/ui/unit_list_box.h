// The main window's unit lists and its result fields' click. TUnitListBox is
// declared in main_form.h beside the fields that hold it; its code is in
// unit_list_box.cpp, with the helper below.
#pragma once

#include <QObject>

namespace telvaro {

// A left click in a result field selects its whole text, ready to be copied; the
// press does not place the caret. One instance serves any number of fields: it
// is installed as their event filter.
class SelectAllOnClick : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace telvaro
