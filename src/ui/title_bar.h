// What the window manager offers in a window's title bar on X11.
#pragma once

class QWidget;

namespace telvaro {

// On the xcb platform, writes the window's Motif window-manager hints
// (_MOTIF_WM_HINTS) from its window flags: moving always, minimising, maximising
// and closing as the minimise, maximise and close button hints say, resizing
// only when its minimum and maximum sizes differ; the decorations to match.
// Qt writes every function for a window with none of those button hints, and
// resizing for every other, which lets a window manager offer maximising a
// window of fixed size. Call it from the window's showEvent, while the platform
// window exists and is not yet mapped. Does nothing on other platforms.
void applyTitleBarHints(QWidget* window);

} // namespace telvaro
