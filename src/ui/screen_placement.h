// Placing the program's own windows on the screen.
#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace telvaro {

// Moves the window so that it stands in the middle of the screen's work area:
// the screen of its owner, else the primary screen. Call it once the window has
// its size; a window that has been moved keeps its place when it is shown.
inline void centreOnScreen(QWidget* window) {
    QScreen* screen = window->parentWidget() != nullptr ? window->parentWidget()->screen()
                                                        : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace telvaro
