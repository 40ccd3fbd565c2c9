/*
 * Translates a Qt window's flags and size limits into the five 32-bit words of the Motif hints and
 * stores them as a property on its X11 window. The request travels over Qt's own xcb connection.
 * Without the xcb platform, a connection, a platform window or a reply for the atom, the function
 * returns before it writes.
 */
#include "title_bar.h"

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace telvaro {

namespace {

// The Motif window-manager hints: flags, functions, decorations, input mode,
// status, each 32 bits.
constexpr std::uint32_t HintsFunctions = 1U << 0;
constexpr std::uint32_t HintsDecorations = 1U << 1;

// Bit 0 of the functions and decorations words means "all" in the Motif hints and turns the other
// bits into exceptions, so it is not used here.
constexpr std::uint32_t FunctionResize = 1U << 1;
constexpr std::uint32_t FunctionMove = 1U << 2;
constexpr std::uint32_t FunctionMinimize = 1U << 3;
constexpr std::uint32_t FunctionMaximize = 1U << 4;
constexpr std::uint32_t FunctionClose = 1U << 5;

constexpr std::uint32_t DecorationBorder = 1U << 1;
constexpr std::uint32_t DecorationResizeHandle = 1U << 2;
constexpr std::uint32_t DecorationTitle = 1U << 3;
constexpr std::uint32_t DecorationMenu = 1U << 4;
constexpr std::uint32_t DecorationMinimize = 1U << 5;
constexpr std::uint32_t DecorationMaximize = 1U << 6;

constexpr const char* HintsName = "_MOTIF_WM_HINTS";

} // namespace

void applyTitleBarHints(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr || window->windowHandle() == nullptr) {
        return;
    }
    const Qt::WindowFlags flags = window->windowFlags();
    const bool resizable = window->minimumSize() != window->maximumSize();

    // For a fixed-size window with none of the flags tested below, functions stays 4 and
    // decorations 2 | 8 = 10, which makes the words 3, 4, 10, 0, 0.
    std::uint32_t functions = FunctionMove;
    std::uint32_t decorations = DecorationBorder | DecorationTitle;
    if (resizable) {
        functions |= FunctionResize;
        decorations |= DecorationResizeHandle;
    }
    if (flags.testFlag(Qt::WindowSystemMenuHint)) {
        decorations |= DecorationMenu;
    }
    if (flags.testFlag(Qt::WindowMinimizeButtonHint)) {
        functions |= FunctionMinimize;
        decorations |= DecorationMinimize;
    }
    if (flags.testFlag(Qt::WindowMaximizeButtonHint)) {
        functions |= FunctionMaximize;
        decorations |= DecorationMaximize;
    }
    if (flags.testFlag(Qt::WindowCloseButtonHint)) {
        // The Motif decorations have no bit for a close button, so closing shows up in the
        // functions alone.
        functions |= FunctionClose;
    }
    const std::array<std::uint32_t, 5> hints{HintsFunctions | HintsDecorations, functions,
                                             decorations, 0, 0};

    // The 0 asks the server to create the atom if no client has named it yet.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(
        connection, 0, static_cast<std::uint16_t>(std::strlen(HintsName)), HintsName);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return;
    }
    const xcb_atom_t atom = reply->atom;
    // xcb hands over the reply as malloc memory for the caller to free; the atom is copied out
    // first.
    std::free(reply);
    // At format 32 the length counts elements, here 5, not the 20 bytes.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), atom, atom, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    xcb_flush(connection);
}

} // namespace telvaro
