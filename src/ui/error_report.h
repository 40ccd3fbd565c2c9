// The application's default error report.
//
// A handler that fails stops at the failing step: what it did before stays done,
// and the error's message is shown in a modal message box with the critical icon,
// one OK button and the application's title as caption. Every handler connected
// to a signal runs through guarded(), so no exception ever reaches Qt's event
// loop.
#pragma once

#include "errors/errors.h"

#include <QObject>
#include <QString>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class QWidget;

namespace telvaro {

// The title of the program file at path: its name without directory and
// extension, the first character unchanged and every further letter in lower
// case ("/opt/bin/TELVARO.EXE" gives "Telvaro").
QString applicationTitleFor(const QString& programFilePath);

// The title of the running program, the caption of its error reports.
QString applicationTitle();

// Shows the report of an error with the given message (UTF-8), with owner as the
// parent of the box (the active window when owner is null), and returns once the
// user has closed it.
void showErrorReport(QWidget* owner, std::string_view message);

// Runs action; an exception it throws ends it and is reported over owner.
// The box is shown after the exception has been handled, outside the catch
// block, so that its event loop does not run inside one.
template <typename Action>
void guarded(QWidget* owner, Action&& action) noexcept {
    std::optional<std::string> message;
    try {
        std::forward<Action>(action)();
    } catch (const Error& error) {
        // Every error of the program: a conversion's, a file's. The whole text, a
        // NUL in a quoted input included.
        message = error.message();
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "Unknown error";
    }
    if (message) {
        showErrorReport(owner, *message);
    }
}

// Connects a signal of sender to a handler of window that takes no arguments, run
// through guarded() with window as the owner of a report; the connection ends
// with either object.
template <typename Sender, typename Signal, typename Window>
void connectGuarded(Sender* sender, Signal signal, Window* window, void (Window::*handler)()) {
    QObject::connect(sender, signal, window, [window, handler] {
        guarded(window, [window, handler] { (window->*handler)(); });
    });
}

} // namespace telvaro
