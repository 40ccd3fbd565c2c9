#include "screen_placement.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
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

void placeInCentre(QWidget* window, const QMargins& frame) {
    const QScreen* screen = placementScreen(window);
    if (screen == nullptr) {
        return;
    }
    // The client area's place: move() would mean the frame's place once the
    // frame is known and the client area's until then.
    window->setGeometry(centredClientArea(window, frame, screen->availableGeometry()));
}

// Watches a window that was centred before its frame was known, and centres it
// once more when the window manager has framed it with a frame other than the
// one expected. Goes when it has seen the frame or the window is hidden.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* window, const QMargins& expected)
        : QObject(window), window_(window), expected_(expected) {
        setObjectName(QLatin1String(Name));
        window->installEventFilter(this);
    }

    static void watch(QWidget* window, const QMargins& expected) {
        delete window->findChild<QObject*>(QLatin1String(Name), Qt::FindDirectChildrenOnly);
        new FrameWatch(window, expected);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) {
            return false;
        }
        if (event->type() == QEvent::Hide) {
            deleteLater();
        } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                   event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
            const QMargins frame = knownFrame(window_);
            if (!frame.isNull()) {
                window_->removeEventFilter(this);
                if (frame != expected_) {
                    placeInCentre(window_, frame);
                }
                deleteLater();
            }
        }
        return false;
    }

private:
    static constexpr const char* Name = "telvaro_frame_watch";
    QWidget* window_;
    QMargins expected_;
};

} // namespace

QScreen* placementScreen(const QWidget* window) {
    return window->parentWidget() != nullptr ? window->parentWidget()->screen()
                                             : QGuiApplication::primaryScreen();
}

void centreOnScreen(QWidget* window) {
    const QMargins frame = expectedFrame(window);
    placeInCentre(window, frame);
    if (knownFrame(window).isNull()) {
        FrameWatch::watch(window, frame);
    }
}

void TCentredMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    if (!event->spontaneous()) {
        centreOnScreen(this);
    }
}

} // namespace telvaro
