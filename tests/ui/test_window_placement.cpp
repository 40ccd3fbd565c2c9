// Every window of the program stands in the middle of the screen's work area,
// window frame included, where the X server has it, and tells the window
// manager which title-bar boxes it has. Run on the xcb platform
// under a real window manager (see run_under_window_manager.sh): only there
// does a window get its frame after it is shown.
#include "modal_driver.h"
#include "ui/calculator.h"
#include "ui/error_report.h"
#include "ui/favourites_state.h"
#include "ui/finder_popup.h"
#include "ui/help.h"
#include "ui/main_form.h"
#include "ui/select_units_form.h"
#include "ui/unit_list_box.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

using namespace telvaro;
using telvaro::uitest::nextModal;
using telvaro::uitest::UiFixture;

namespace {

// Where a window stood once the window manager had framed it and it stood still.
struct Placement {
    bool Seen = false;
    QMargins Frame;
    QRect FrameGeometry;
    QPoint Offset; // of the frame's centre from the work area's centre
};

// Where the X server has the window's frame: the client window's place on the
// root window (xwininfo) less the frame extents the window manager set on it
// (xprop). Independent of what the toolkit believes.
QRect xFrameGeometry(const QWidget* window) {
    const QString id = QString::number(window->winId());
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    QProcess extents;
    extents.start(QStringLiteral("xprop"),
                  {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!info.waitForFinished(5000) || !extents.waitForFinished(5000)) {
        return {};
    }
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    const auto field = [&text](const char* name) {
        const QRegularExpression pattern(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)"));
        return pattern.match(text).captured(1).toInt();
    };
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    const QStringList sides = QString::fromLocal8Bit(extents.readAllStandardOutput())
                                  .section(QLatin1Char('='), 1)
                                  .split(QLatin1Char(','));
    if (sides.size() != 4) {
        return {};
    }
    const int left = sides[0].trimmed().toInt();
    const int right = sides[1].trimmed().toInt();
    const int top = sides[2].trimmed().toInt();
    const int bottom = sides[3].trimmed().toInt();
    const QRect client(field("Absolute upper-left X"), field("Absolute upper-left Y"),
                       field("Width"), field("Height"));
    // In the toolkit's pixels, which QT_SCALE_FACTOR makes larger than the X server's.
    const qreal scale = window->devicePixelRatioF();
    const QRect frame = client.adjusted(-left, -top, right, bottom);
    return QRect(qRound(frame.x() / scale), qRound(frame.y() / scale),
                 qRound(frame.width() / scale), qRound(frame.height() / scale));
}

Placement measure(QWidget* window) {
    Placement placement;
    if (!QTest::qWaitForWindowExposed(window)) {
        return placement;
    }
    placement.Seen = true;
    const QDeadlineTimer framed(3000);
    while (!framed.hasExpired() && window->windowHandle()->frameMargins().isNull()) {
        QTest::qWait(10);
    }
    // A second centring may follow the framing: wait until the window stands still.
    QRect last = window->frameGeometry();
    const QDeadlineTimer settled(3000);
    for (int still = 0; still < 20 && !settled.hasExpired();) {
        QTest::qWait(10);
        const QRect now = window->frameGeometry();
        still = now == last ? still + 1 : 0;
        last = now;
    }
    placement.Frame = window->windowHandle()->frameMargins();
    // The toolkit believes a move as soon as it asks for it; the X server has it
    // once the window manager, a process of its own, has carried it out, which on
    // a busy machine may take a while longer.
    const QPoint centre = window->screen()->availableGeometry().center();
    const QDeadlineTimer carriedOut(3000);
    do {
        placement.FrameGeometry = xFrameGeometry(window);
        placement.Offset = placement.FrameGeometry.center() - centre;
        if (qAbs(placement.Offset.x()) <= 1 && qAbs(placement.Offset.y()) <= 1) {
            break;
        }
        QTest::qWait(50);
    } while (!carriedOut.hasExpired());
    return placement;
}

// Measures the next modal window once it is shown, then closes it; with
// boxOnly, the next modal message box.
std::shared_ptr<Placement> measureNextModal(bool boxOnly = false) {
    auto placement = std::make_shared<Placement>();
    const auto act = [placement](QWidget* modal) { *placement = measure(modal); };
    if (boxOnly) {
        nextModal<QMessageBox>(act);
    } else {
        nextModal<QWidget>(act);
    }
    return placement;
}

// The Motif window-manager hints of a shown window as the X server has them
// (xprop): flags, functions, decorations. Empty when the window was not shown
// or has none.
QList<quint32> xMotifHints(QWidget* window) {
    if (!QTest::qWaitForWindowExposed(window)) {
        return {};
    }
    QProcess prop;
    prop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                         QStringLiteral("_MOTIF_WM_HINTS")});
    if (!prop.waitForFinished(5000)) {
        return {};
    }
    // _MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x2c, 0x3a, 0x0, 0x0
    const QString text = QString::fromLocal8Bit(prop.readAllStandardOutput());
    if (!text.contains(QLatin1Char('='))) {
        return {};
    }
    QList<quint32> hints;
    for (const QString& field : text.section(QLatin1Char('='), 1).split(QLatin1Char(','))) {
        bool ok = false;
        hints.append(field.trimmed().toUInt(&ok, 0));
        if (!ok) {
            return {};
        }
    }
    return hints;
}

enum class Window {
    Main,
    Favourites,
    ErrorBox,
    LimitBox,
    CalculatorWarning,
    About,
    Constants,
    Prefixes,
    AllUnits,
    Help,
};

// Brings up a modal window as the user meets it: the command that shows it,
// which returns once the window is closed. The main window and the help
// window are not modal and show otherwise.
void showModal(Window window, TForm1& form, TFormSelectUnits& dialog) {
    switch (window) {
    case Window::Favourites:
        dialog.exec();
        break;
    case Window::ErrorBox:
        showErrorReport(&form, "시험 오류");
        break;
    case Window::LimitBox:
        // A thirteenth pick in the dialog, as the user meets the box.
        QTimer::singleShot(0, &dialog, [&dialog] {
            QTimer::singleShot(300, &dialog, [&dialog] {
                programFavourites().SelCount = MaxFavourites;
                dialog.SBRightClick();
                dialog.reject();
            });
        });
        dialog.exec();
        break;
    case Window::CalculatorWarning:
        runCalculator(&form, {});
        break;
    case Window::About:
        form.N5Click();
        break;
    case Window::Constants:
        form.MenuViewConstTableClick();
        break;
    case Window::Prefixes:
        form.MenuMagnitudeClick();
        break;
    case Window::AllUnits:
        form.MenuAllUnitsClick();
        break;
    case Window::Main:
    case Window::Help:
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Window)

class TestWindowPlacement : public UiFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        UiFixture::initTestCase();
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "needs the xcb platform and a window manager");
    }

    void windowIsCentredFrameAndAll_data() {
        QTest::addColumn<Window>("window");
        QTest::newRow("main window") << Window::Main;
        QTest::newRow("favourites dialog") << Window::Favourites;
        QTest::newRow("error box") << Window::ErrorBox;
        QTest::newRow("limit box") << Window::LimitBox;
        QTest::newRow("calculator warning") << Window::CalculatorWarning;
        QTest::newRow("About box") << Window::About;
        QTest::newRow("constants table") << Window::Constants;
        QTest::newRow("prefix table") << Window::Prefixes;
        QTest::newRow("every unit") << Window::AllUnits;
        QTest::newRow("help window") << Window::Help;
    }
    void windowIsCentredFrameAndAll() {
        QFETCH(Window, window);
        TForm1 form(dir->path());
        TFormSelectUnits dialog(&form);
        form.show();
        const Placement main = measure(&form);

        Placement placement;
        std::shared_ptr<Placement> modal;
        if (window != Window::Main && window != Window::Help) {
            modal = measureNextModal(window == Window::LimitBox);
        }
        switch (window) {
        case Window::Main:
            placement = main;
            break;
        case Window::Help:
            showHelpTopic(&form, QStringLiteral("HLPCONTENT"));
            QVERIFY(helpWindow() != nullptr);
            placement = measure(helpWindow());
            helpWindow()->close();
            QTRY_VERIFY(helpWindow() == nullptr);
            break;
        default:
            showModal(window, form, dialog);
            break;
        }
        if (modal) {
            placement = *modal;
        }

        QVERIFY2(placement.Seen, "the window was not shown");
        QVERIFY2(placement.Frame.top() > 0, "the window manager gave the window no title bar");
        QVERIFY2(qAbs(placement.Offset.x()) <= 1 && qAbs(placement.Offset.y()) <= 1,
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 off centre by %5, %6")
                                .arg(placement.FrameGeometry.x())
                                .arg(placement.FrameGeometry.y())
                                .arg(placement.FrameGeometry.width())
                                .arg(placement.FrameGeometry.height())
                                .arg(placement.Offset.x())
                                .arg(placement.Offset.y())));
    }

    // Every window stands wholly on the screen, title bar and all, whatever the
    // screen's size (the test runs at 1024x768, at 640x480 and at scale 2 on
    // 1300x950); the main window, larger than a small screen, scrolls its
    // client area instead, so that every control can be reached: the focus
    // brings each into view, on the screen.
    void windowStaysOnTheScreen_data() { windowIsCentredFrameAndAll_data(); }
    void windowStaysOnTheScreen() {
        QFETCH(Window, window);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        programFavourites().FavChanged = false;
        TForm1 form(dir.path());
        TFormSelectUnits dialog(&form);
        form.show();
        const Placement main = measure(&form);
        Placement placement = main;
        std::shared_ptr<Placement> modal;
        if (window != Window::Main && window != Window::Help) {
            modal = measureNextModal(window == Window::LimitBox);
        }
        if (window == Window::Help) {
            showHelpTopic(&form, QStringLiteral("HLPCONTENT"));
            QVERIFY(helpWindow() != nullptr);
            placement = measure(helpWindow());
            helpWindow()->close();
            QTRY_VERIFY(helpWindow() == nullptr);
        } else if (window != Window::Main) {
            showModal(window, form, dialog);
            placement = *modal;
        }
        QVERIFY2(placement.Seen, "the window was not shown");
        const QRect screen = form.screen()->availableGeometry();
        QVERIFY2(screen.adjusted(-1, -1, 1, 1).contains(placement.FrameGeometry),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 on a screen of %5x%6")
                                .arg(placement.FrameGeometry.x())
                                .arg(placement.FrameGeometry.y())
                                .arg(placement.FrameGeometry.width())
                                .arg(placement.FrameGeometry.height())
                                .arg(screen.width())
                                .arg(screen.height())));
        if (window != Window::Main) {
            return;
        }
        // What a small screen used to leave out of reach: the exit button, the target list,
        // the results and the radiation group's last button (code 46).
        const QList<QWidget*> controls = {form.BtnExit, form.ListBox2,           form.Edit2,
                                          form.Edit3,   form.MeasureButtons[45], form.Edit1};
        for (QWidget* control : controls) {
            control->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), control);
            QCoreApplication::processEvents();
            // The part of the client area shown: the scroll area's view, if any.
            QWidget* view = form.centralWidget();
            if (auto* area = qobject_cast<QScrollArea*>(view)) {
                view = area->viewport();
            }
            QRect seen = view->rect();
            seen.moveTopLeft(view->mapToGlobal(QPoint(0, 0)));
            QRect shown = control->rect();
            shown.moveTopLeft(control->mapToGlobal(QPoint(0, 0)));
            QVERIFY2(seen.adjusted(-1, -1, 1, 1).contains(shown),
                     qPrintable(control->objectName() +
                                QStringLiteral(" out of view: %1,%2 %3x%4 in %5,%6 %7x%8")
                                    .arg(shown.x())
                                    .arg(shown.y())
                                    .arg(shown.width())
                                    .arg(shown.height())
                                    .arg(seen.x())
                                    .arg(seen.y())
                                    .arg(seen.width())
                                    .arg(seen.height())));
            QVERIFY2(screen.contains(shown),
                     qPrintable(control->objectName() + QStringLiteral(" off the screen")));
        }
    }

    // The finder opens over the unit lists, and wholly on the screen where the
    // main window reaches past its edge (640x480, scale 2 on 1300x950).
    void finderStaysOnTheScreen() {
        TForm1 form(dir->path());
        TFormSelectUnits dialog(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.MenuFindUnitClick();
        QWidget* finder = form.FinderPopup;
        QVERIFY(finder != nullptr);
        QTRY_VERIFY(finder->isVisible());
        const QRect screen = form.screen()->availableGeometry();
        const QRect shown(finder->mapToGlobal(QPoint(0, 0)), finder->size());
        QVERIFY2(screen.contains(shown),
                 qPrintable(QStringLiteral("finder %1,%2 %3x%4 on a screen of %5x%6")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(screen.width())
                                .arg(screen.height())));
        finder->close();
    }

    // What the window manager is told each window's title bar offers. A window
    // manager that honours these hints shows no maximise box on a window of
    // fixed size and only the boxes the window's flags name. (openbox 3.6 takes
    // from the functions only moving and resizing, and keeps its minimise,
    // maximise and close buttons whatever the hints say.)
    void titleBarHintsFollowTheFlags_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<bool>("minimise");
        QTest::addColumn<bool>("close");
        QTest::addColumn<bool>("systemMenu");
        QTest::newRow("main window") << Window::Main << true << true << true;
        QTest::newRow("favourites dialog") << Window::Favourites << false << false << false;
        QTest::newRow("About box") << Window::About << false << true << true;
        QTest::newRow("constants table") << Window::Constants << false << true << true;
        QTest::newRow("prefix table") << Window::Prefixes << false << true << true;
        QTest::newRow("every unit") << Window::AllUnits << false << true << true;
    }
    void titleBarHintsFollowTheFlags() {
        QFETCH(Window, window);
        QFETCH(bool, minimise);
        QFETCH(bool, close);
        QFETCH(bool, systemMenu);
        programFavourites().FavChanged = false;
        TForm1 form(dir->path());
        TFormSelectUnits dialog(&form);
        form.show();

        QList<quint32> hints;
        if (window == Window::Main) {
            hints = xMotifHints(&form);
        } else {
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            nextModal<QWidget>([&hints](QWidget* modal) { hints = xMotifHints(modal); });
        }
        showModal(window, form, dialog);

        QVERIFY2(hints.size() >= 3, "the window has no Motif hints");
        const quint32 flags = hints[0];
        const quint32 functions = hints[1];
        const quint32 decorations = hints[2];
        // flags: functions 1 << 0, decorations 1 << 1
        QCOMPARE(flags & 0x3u, 0x3u);
        // functions: all 1 << 0, resize 1 << 1, move 1 << 2, minimise 1 << 3,
        // maximise 1 << 4, close 1 << 5
        QCOMPARE(functions & 0x1u, 0u);
        QVERIFY2((functions & 0x2u) == 0, "a window of fixed size offers resizing");
        QCOMPARE(functions & 0x4u, 0x4u);
        QCOMPARE(bool(functions & 0x8u), minimise);
        QVERIFY2((functions & 0x10u) == 0, "a window of fixed size offers maximising");
        QCOMPARE(bool(functions & 0x20u), close);
        // decorations: all 1 << 0, title 1 << 3, menu 1 << 4, minimise 1 << 5,
        // maximise 1 << 6
        QCOMPARE(decorations & 0x1u, 0u);
        QCOMPARE(decorations & 0x8u, 0x8u);
        QCOMPARE(bool(decorations & 0x10u), systemMenu);
        QCOMPARE(bool(decorations & 0x20u), minimise);
        QCOMPARE(decorations & 0x40u, 0u);
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"
