#include "screen_placement.h"

#include "title_bar.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace telvaro {

namespace {

// The frame the window manager has put around the window; null until then,
// and always without a window manager.
QMargins knownFrame(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (handle == nullptr || !window->isVisible()) {
        return {};
    }
    return handle->frameMargins();
}

// The frame the window will get: its own once known, else that of its owner
// or of another framed window of the program.
QMargins expectedFrame(const QWidget* window) {
    if (const QMargins own = knownFrame(window); !own.isNull()) {
        return own;
    }
    if (const QWidget* owner = window->parentWidget(); owner != nullptr) {
        if (const QMargins frame = knownFrame(owner->window()); !frame.isNull()) {
            return frame;
        }
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window) {
            continue;
        }
        if (const QMargins frame = knownFrame(other); !frame.isNull()) {
            return frame;
        }
    }
    return {};
}

// The window's client area when the given frame around it stands in the
// middle of the work area.
QRect centredClientArea(const QWidget* window, const QMargins& frame, const QRect& workArea) {
    QRect whole = QRect(QPoint(0, 0), window->size()).marginsAdded(frame);
    whole.moveCenter(workArea.center());
    return whole.marginsRemoved(frame);
}

// Whether the window, in the given frame, stands in the middle of the work area,
// to a pixel. The frame is the platform window's: the widget's own idea of its
// frame may still be the empty one of before the framing.
bool isCentred(const QWidget* window, const QMargins& frame) {
    const QScreen* screen = placementScreen(window);
    if (screen == nullptr) {
        return true;
    }
    const QPoint offset =
        window->geometry().marginsAdded(frame).center() - screen->availableGeometry().center();
    return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
}

void placeInCentre(QWidget* window, const QMargins& frame) {
    const QScreen* screen = placementScreen(window);
    if (screen == nullptr) {
        return;
    }
    // The client area's place: move() would mean the frame's place once the
    // frame is known and the client area's until then.
    window->setGeometry(centredClientArea(window, frame, screen->availableGeometry()));
}

// Watches a window that was centred before its frame was known, for a short
// while after it is shown: once the window manager has framed it, and each
// time the window manager has moved it since, the window is centred again with
// its real frame if it stands off centre. A few tries at most; goes when the
// time is up or the window is hidden, so that it never fights the user.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QLatin1String(Name));
        window->installEventFilter(this);
        QTimer::singleShot(WatchTime, this, [this] { deleteLater(); });
    }

    static void watch(QWidget* window) {
        delete window->findChild<QObject*>(QLatin1String(Name), Qt::FindDirectChildrenOnly);
        new FrameWatch(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) {
            return false;
        }
        switch (event->type()) {
        case QEvent::Hide:
            deleteLater();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowActivate:
            if (const QMargins frame = knownFrame(window_);
                !frame.isNull() && tries_ < MaxTries && !isCentred(window_, frame)) {
                ++tries_;
                placeInCentre(window_, frame);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr const char* Name = "telvaro_frame_watch";
    static constexpr int WatchTime = 2000; // ms
    static constexpr int MaxTries = 4;
    QWidget* window_;
    int tries_ = 0;
};

} // namespace

QScreen* placementScreen(const QWidget* window) {
    return window->parentWidget() != nullptr ? window->parentWidget()->screen()
                                             : QGuiApplication::primaryScreen();
}

void centreOnScreen(QWidget* window) {
    placeInCentre(window, expectedFrame(window));
    FrameWatch::watch(window);
}

bool placeWhenShown(QWidget* window, const QShowEvent* event, bool* placed, TitleBar titleBar) {
    if (event->spontaneous()) {
        return false;
    }
    if (titleBar == TitleBar::ProgramHints) {
        applyTitleBarHints(window);
    }
    if (placed == nullptr || !*placed) {
        if (placed != nullptr) {
            *placed = true;
        }
        centreOnScreen(window);
    }
    return true;
}

void placeOnlyByProgram(QWidget* dialog) {
    dialog->setAttribute(Qt::WA_Moved);
}

TCentredMessageBox::TCentredMessageBox(Icon icon, const QString& title, const QString& text,
                                       StandardButtons buttons, QWidget* owner)
    : QMessageBox(icon, title, text, buttons, owner) {
    placeOnlyByProgram(this);
}

void TCentredMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    placeWhenShown(this, event, nullptr, TitleBar::QtHints);
}

} // namespace telvaro
