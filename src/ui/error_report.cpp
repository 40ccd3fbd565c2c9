/*
 * Captions a modal box with a title made from the executable's name, blocks until it closes, then
 * reactivates the parent's window if needed.
 */
#include "error_report.h"

#include "errors/errors.h"
#include "screen_placement.h"
#include "text.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

namespace telvaro {

QString applicationTitleFor(const QString& programFilePath) {
    // Only the last extension is dropped: "/opt/My.App.bin" gives "My.App", returned as "My.app".
    const QString name = QFileInfo(programFilePath).completeBaseName();
    if (name.isEmpty()) {
        return name;
    }
    return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle() {
    // Computed once, at the first call, so the application object must exist by then; an empty
    // title would be kept.
    static const QString title = applicationTitleFor(QCoreApplication::applicationFilePath());
    return title;
}

void showErrorReport(QWidget* owner, std::string_view message) {
    QWidget* parent = owner != nullptr ? owner : QApplication::activeWindow();
    const std::string text = errorReportText(message);
    TCentredMessageBox box(QMessageBox::Critical, applicationTitle(), toQString(text),
                           QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorReport"));
    // Left to detect the format itself, Qt could render markup quoted in a message instead of
    // showing it literally.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // The window goes on with the focus where it was, also where no window
    // manager activates it again.
    if (parent != nullptr && parent->window()->isVisible() && !parent->window()->isActiveWindow()) {
        parent->window()->activateWindow();
    }
}

} // namespace telvaro
