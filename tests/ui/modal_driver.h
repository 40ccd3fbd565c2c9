// How a window test meets the modal windows that come up while a command runs:
// a modal window runs a nested event loop, so the test's steps in it must
// already be waiting when the command starts. ModalDriver<T> looks for the
// active modal window every ModalPollInterval; a shown window of type T gets
// the steps once it is active, as the user would meet it, and is closed
// afterwards if the steps left it open: a message box by its OK button, a
// dialog rejected (as Escape does), any other window closed.
//
//     const auto ran = nextModal<TFormSelectUnits>([](TFormSelectUnits* shown) { ... });
//     form->N6->trigger();             // the steps run inside the dialog's exec()
//     QVERIFY(*ran);
//
//     ModalDriver<TFormAllUnits> everyUnit(steps); // every such window while it lives
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace telvaro::uitest {

constexpr int ModalPollInterval = 5; // ms between two looks for a modal window
constexpr int ModalDeadline = 10000; // ms for the next modal window to show, then to be active

// Closes a modal window as the steps' end: a message box by its OK button (else
// rejected), a dialog rejected, another window closed.
inline void closeModal(QWidget* window) {
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->reject();
        }
    } else if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->reject();
    } else {
        window->close();
    }
}

// While it lives: runs the steps (none: only closes) on every modal window of
// type T that is shown, once per showing, and counts the windows.
template <typename T = QWidget>
class ModalDriver : public QObject {
public:
    explicit ModalDriver(std::function<void(T*)> steps = {})
        : ModalDriver(std::move(steps), false) {}

    int shown = 0;

    // Runs the steps on the next modal window of type T shown before the
    // deadline; the flag tells whether they ran.
    static std::shared_ptr<bool> next(std::function<void(T*)> steps) {
        auto ran = std::make_shared<bool>(false);
        new ModalDriver(
            [ran, steps = std::move(steps)](T* window) {
                *ran = true;
                if (steps) {
                    steps(window);
                }
            },
            true);
        return ran;
    }

private:
    ModalDriver(std::function<void(T*)> steps, bool once)
        : steps_(std::move(steps)), once_(once), deadline_(ModalDeadline) {
        connect(&timer_, &QTimer::timeout, this, &ModalDriver::poll);
        timer_.start(ModalPollInterval);
    }

    void poll() {
        T* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (window == nullptr || !window->isVisible() || window == leftOpen_) {
            if (once_ && deadline_.hasExpired()) {
                timer_.stop();
                deleteLater();
            }
            return;
        }
        // No second look while the steps run: they may run nested event loops.
        timer_.stop();
        ++shown;
        QPointer<T> guard(window);
        // The steps run even on a window that never became active, and fail
        // there on their own checks.
        static_cast<void>(QTest::qWaitForWindowActive(window, ModalDeadline));
        if (steps_ && guard) {
            steps_(guard);
        }
        if (guard && guard->isVisible()) {
            closeModal(guard);
        }
        // A window that would not close is not met again in the same showing.
        leftOpen_ = guard && guard->isVisible() ? guard : nullptr;
        if (once_) {
            deleteLater();
            return;
        }
        timer_.start(ModalPollInterval);
    }

    std::function<void(T*)> steps_;
    bool once_;
    QDeadlineTimer deadline_;
    QPointer<T> leftOpen_;
    QTimer timer_;
};

// The steps on the next modal window of type T; the flag tells whether they ran.
template <typename T>
std::shared_ptr<bool> nextModal(std::function<void(T*)> steps) {
    return ModalDriver<T>::next(std::move(steps));
}

} // namespace telvaro::uitest
