// The program: the main window and the favourites dialog, then the event loop
// until the main window closes.
#include "ui/error_report.h"
#include "ui/main_form.h"
#include "ui/select_units_form.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The name of the configuration folder and of anything else Qt derives from
    // the program's name, whatever its file is called. (The caption of the error
    // report is the file's own name, see applicationTitle().)
    QApplication::setApplicationName(QStringLiteral("telvaro"));
    // The desktop entry's name without ".desktop": a Wayland compositor finds the
    // program's name and icon through it (the window's application id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.telvaro.telvaro"));
    telvaro::TForm1 form1;
    // One hidden instance, reused by every showing.
    telvaro::TFormSelectUnits formSelectUnits(&form1);
    form1.show();
    form1.activateWindow();
    // A query or conversion asked on the command line (the desktop's search
    // starts the program so), once the window is on the screen.
    const QStringList arguments = QApplication::arguments().mid(1);
    QTimer::singleShot(0, &form1, [&form1, arguments] {
        telvaro::guarded(&form1, [&form1, &arguments] { form1.StartWith(arguments); });
    });
    return application.exec();
}
