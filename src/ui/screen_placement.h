// Placing the program's own windows on the screen: each stands in the middle of
// the screen's work area, window frame included, and inside it.
#pragma once

#include <QMessageBox>

class QScreen;
class QShowEvent;
class QWidget;

namespace telvaro {

// The screen a window is centred on: that of its owner, else the primary screen.
QScreen* placementScreen(const QWidget* window);

// Moves the window so that its frame stands in the middle of the work area of
// placementScreen(), or, for a window larger than the work area, inside it from
// its top left corner, so that the title bar stays on the screen. A resizable
// window too large for the work area is made smaller first, and a main window
// of fixed size shows its client area in a scroll area that fits. Call it once
// the window has its size. Until the window
// manager has framed the window, the frame of another framed window of the
// program (its owner's first) stands in for its own, and none for no frame at
// all; once the real frame is known, the window is centred once more if that
// guess was wrong. A window without a window manager thus centres its client
// area. A window that has been moved keeps its place when it is shown.
void centreOnScreen(QWidget* window);

// Whose title-bar hints a window shows: the program's, written from its window
// flags (applyTitleBarHints of title_bar.h), or those Qt writes itself.
enum class TitleBar { ProgramHints, QtHints };

// What every window of the program does about its place when shown; its
// showEvent calls this after the base class's showEvent. For a showing by the
// program (not one by the window system, as when a minimised window comes
// back), writes the title-bar hints as `titleBar` says and centres the window
// (centreOnScreen): at every showing when `placed` is null, else only while
// *placed is false, which it then sets, so that the window stays where the
// user moved it. Returns whether the showing was the program's.
bool placeWhenShown(QWidget* window, const QShowEvent* event, bool* placed = nullptr,
                    TitleBar titleBar = TitleBar::ProgramHints);

// For a dialog that centres itself when shown: keeps the dialog from placing
// itself over its owner first. That placement, made before the window exists,
// would tie the window's position to its frame, which the window manager then
// puts where the client area was meant to go. Call it in the constructor.
void placeOnlyByProgram(QWidget* dialog);

// A message box that centres itself each time it is shown, once it knows its
// size.
class TCentredMessageBox : public QMessageBox {
    Q_OBJECT
public:
    TCentredMessageBox(Icon icon, const QString& title, const QString& text,
                       StandardButtons buttons, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace telvaro
