#include "screen_placement.h"

#include "title_bar.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace telvaro {

namespace {

// The size of a main window's client area before it was put in a scroll area.
constexpr const char* WholeSizeProperty = "telvaro_whole_size";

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

// The room the work area leaves a window's client area inside the given frame.
QSize roomInside(const QRect& workArea, const QMargins& frame) {
    return workArea.marginsRemoved(frame).size().expandedTo(QSize(1, 1));
}

// Whether the window's client area is too large for the room.
bool exceeds(const QSize& size, const QSize& room) {
    return size.width() > room.width() || size.height() > room.height();
}

// Keeps the focused control of a scrolled client area in view, however it got
// the focus (Tab, a shortcut, a command of the program).
class FocusInView : public QObject {
public:
    explicit FocusInView(QScrollArea* area) : QObject(area), area_(area) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            QWidget* client = area_->widget();
            if (now == nullptr || client == nullptr || !client->isAncestorOf(now))
                return;
            // The whole control, not only its current row or caret.
            const QRect shown(now->mapTo(client, QPoint(0, 0)), now->size());
            area_->ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2 + 4,
                                 shown.height() / 2 + 4);
        });
    }

private:
    QScrollArea* area_;
};

// A main window of fixed size too large for the room keeps its whole client
// area, in a scroll area of the room's size: every control stays where the
// user can scroll to it, and Tab brings each into view. Done once; a window
// that fits is left as it is.
void fitMainWindow(QMainWindow* window, const QSize& room) {
    auto* area = qobject_cast<QScrollArea*>(window->centralWidget());
    if (area == nullptr) {
        if (!exceeds(window->size(), room) || window->centralWidget() == nullptr)
            return;
        const QSize whole = window->size();
        area = new QScrollArea;
        area->setObjectName(QStringLiteral("ClientScroll"));
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        area->setProperty(WholeSizeProperty, whole);
        QWidget* client = window->takeCentralWidget();
        area->setWidget(client);
        window->setCentralWidget(area);
        new FocusInView(area);
        if (QLayout* layout = window->layout())
            layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    }
    // Room for a scroll bar where the other side has to scroll.
    const QSize whole = area->property(WholeSizeProperty).toSize();
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    QSize size = whole;
    if (whole.height() > room.height())
        size.rwidth() += bar;
    if (whole.width() > room.width())
        size.rheight() += bar;
    window->setFixedSize(size.boundedTo(room));
}

// Makes the window fit the room where it can: a resizable window is made
// smaller (not below its minimum size), a main window of fixed size scrolls
// its client area. A fixed dialog stays as it is.
void fitIntoRoom(QWidget* window, const QSize& room) {
    if (auto* main = qobject_cast<QMainWindow*>(window);
        main != nullptr && main->minimumSize() == main->maximumSize()) {
        fitMainWindow(main, room);
    } else if (window->minimumSize() != window->maximumSize() && exceeds(window->size(), room)) {
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    }
}

// The window's client area when the given frame around it stands in the middle
// of the work area; a window too large for it keeps its frame inside the work
// area all the same, its top left corner (the title bar, by which it is moved)
// first.
QRect placedClientArea(const QWidget* window, const QMargins& frame, const QRect& workArea) {
    QRect whole = QRect(QPoint(0, 0), window->size()).marginsAdded(frame);
    whole.moveCenter(workArea.center());
    if (whole.right() > workArea.right())
        whole.moveRight(workArea.right());
    if (whole.bottom() > workArea.bottom())
        whole.moveBottom(workArea.bottom());
    if (whole.left() < workArea.left())
        whole.moveLeft(workArea.left());
    if (whole.top() < workArea.top())
        whole.moveTop(workArea.top());
    return whole.marginsRemoved(frame);
}

// Whether the window, in the given frame, stands where placeInCentre() puts it,
// to a pixel, at a size that fits where it can. The frame is the platform
// window's: the widget's own idea of its frame may still be the empty one of
// before the framing.
bool isPlaced(const QWidget* window, const QMargins& frame) {
    const QScreen* screen = placementScreen(window);
    if (screen == nullptr) {
        return true;
    }
    const QRect workArea = screen->availableGeometry();
    const QSize room = roomInside(workArea, frame);
    const bool resizable = window->minimumSize() != window->maximumSize();
    const bool canFit = qobject_cast<const QMainWindow*>(window) != nullptr ||
                        (resizable && !exceeds(window->minimumSize(), room));
    if (canFit && exceeds(window->size(), room)) {
        return false;
    }
    const QPoint offset =
        window->geometry().topLeft() - placedClientArea(window, frame, workArea).topLeft();
    return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
}

void placeInCentre(QWidget* window, const QMargins& frame) {
    const QScreen* screen = placementScreen(window);
    if (screen == nullptr) {
        return;
    }
    const QRect workArea = screen->availableGeometry();
    fitIntoRoom(window, roomInside(workArea, frame));
    // The client area's place: move() would mean the frame's place once the
    // frame is known and the client area's until then.
    window->setGeometry(placedClientArea(window, frame, workArea));
}

// Watches a window that was centred before its frame was known, for a short
// while after it is shown: once the window manager has framed it, and each
// time the window manager has moved it since, the window is placed again with
// its real frame if it stands elsewhere. A few tries at most; goes when the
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
                !frame.isNull() && tries_ < MaxTries && !isPlaced(window_, frame)) {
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
